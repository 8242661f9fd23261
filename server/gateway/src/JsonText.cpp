/*
 * Checks a byte string against the JSON grammar in one pass from left to right, building no tree
 * of values. Each grammar method starts at a shared cursor and leaves it just past what it
 * accepted; the first mismatch returns false through all the callers, and the whole read comes
 * back empty. Objects and arrays recurse through value(), which counts the depth. Strings are
 * decoded only where the caller wants the keys, at the top level or in an array's first element;
 * elsewhere they are checked and dropped.
 */
#include "JsonText.h"

namespace {

// Holds pointers into the caller's bytes and no copy, so the text must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray &text) : _p(text.constData()), _end(text.constData() + text.size()) {}

    // A shape starts as SCALAR, so the last branch only has to check the value. Reaching the end
    // afterwards is part of the check: in "{} x" the object is accepted, but the cursor stops at x
    // and the result is empty.
    std::optional<JsonText::Shape> document()
    {
        JsonText::Shape shape;
        skip_space();
        if (!at_end() && *_p == '{') {
            shape.kind = JsonText::Kind::OBJECT;
            if (!object(0, &shape.keys))
                return std::nullopt;
        } else if (!at_end() && *_p == '[') {
            shape.kind = JsonText::Kind::ARRAY;
            if (!array(&shape.keys))
                return std::nullopt;
        } else if (!value(0)) {
            return std::nullopt;
        }
        skip_space();
        return at_end() ? std::optional(shape) : std::nullopt;
    }

private:
    bool at_end() const { return _p == _end; }

    void skip_space()
    {
        while (!at_end() && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r'))
            ++_p;
    }

    // Moves past c only on a match, so a failed take(',') leaves the closing bracket for the next
    // take().
    bool take(char c)
    {
        skip_space();
        if (at_end() || *_p != c)
            return false;
        ++_p;
        return true;
    }

    // Does not look at what follows the word: in "truex" the x is left for the caller, which finds
    // no comma, closing bracket or end there.
    bool literal(const char *word)
    {
        for (; *word; ++word, ++_p) {
            if (at_end() || *_p != *word)
                return false;
        }
        return true;
    }

    bool digits()
    {
        const char *start = _p;
        while (!at_end() && *_p >= '0' && *_p <= '9')
            ++_p;
        return _p != start;
    }

    // Reads the first byte unchecked: value() has made sure there is one.
    bool number()
    {
        if (*_p == '-')
            ++_p;
        // A leading zero stands alone. For "012" the cursor stops at 1 and the caller refuses the
        // text.
        if (!at_end() && *_p == '0')
            ++_p;
        else if (!digits())
            return false;
        if (!at_end() && *_p == '.') {
            ++_p;
            if (!digits())
                return false;
        }
        if (!at_end() && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            if (!at_end() && (*_p == '+' || *_p == '-'))
                ++_p;
            if (!digits())
                return false;
        }
        return true;
    }

    static int hex(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Four hex digits, most significant first: "00e9" gives 0, 0, 14, then 14 * 16 + 9 = 233. The
    // length is checked once, ahead of the loop, so that the loop can read without looking for the
    // end.
    bool code_unit(char16_t *unit)
    {
        if (_end - _p < 4)
            return false;
        int value = 0;
        for (int i = 0; i < 4; ++i, ++_p) {
            const int digit = hex(*_p);
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        *unit = char16_t(value);
        return true;
    }

    // A string at the cursor; its decoded text into out when asked. Escaped UTF-16 units go
    // into the text as units, so that a surrogate pair makes its one character.
    bool string(QString *out)
    {
        ++_p;                 // the opening quote
        const char *run = _p; // the start of the bytes not yet decoded
        auto flush = [&](const char *until) {
            if (out)
                out->append(QString::fromUtf8(run, until - run));
        };
        if (out)
            out->clear();
        while (!at_end() && *_p != '"') {
            // Unsigned, because bytes of 0x80 and up in UTF-8 text would be negative in a signed
            // char and be refused as control characters.
            const auto c = static_cast<unsigned char>(*_p);
            if (c < 0x20)
                return false;
            if (c != '\\') {
                ++_p;
                continue;
            }
            // Runs are cut only at a backslash or the closing quote, both ASCII, so no multi-byte
            // character is split between two conversions.
            flush(_p);
            if (++_p == _end)
                return false;
            const char escape = *_p++;
            // The two tables run in parallel: n is at index 5 in the first, and index 5 of the
            // second is the line feed.
            static const QByteArray SIMPLE = "\"\\/bfnrt";
            static const QByteArray MEANS = "\"\\/\b\f\n\r\t";
            char16_t unit = 0;
            if (const qsizetype at = SIMPLE.indexOf(escape); at >= 0)
                unit = char16_t(MEANS[at]);
            else if (escape != 'u' || !code_unit(&unit))
                return false;
            if (out)
                out->append(QChar(unit));
            run = _p;
        }
        if (at_end())
            return false;
        flush(_p);
        ++_p;
        return true;
    }

    // Expects the cursor on the brace. With null keys the names are checked but not decoded. A
    // repeated name is listed once, at its first place: {"a":1,"b":2,"a":3} gives a, b.
    bool object(int depth, QStringList *keys)
    {
        ++_p; // the brace
        if (take('}'))
            return true;
        do {
            skip_space();
            QString key;
            // The order matters: string() skips its first byte unseen, so the quote is checked
            // before it. This also refuses {"a":1,}, where a brace follows the comma.
            if (at_end() || *_p != '"' || !string(keys ? &key : nullptr) || !take(':') || !value(depth + 1))
                return false;
            if (keys && !keys->contains(key))
                keys->append(key);
        } while (take(','));
        return take('}');
    }

    // A top-level array; the keys of its first element when that is an object.
    bool array(QStringList *first_keys)
    {
        ++_p; // the bracket
        if (take(']'))
            return true;
        bool first = true;
        do {
            skip_space();
            // Calls object() directly because value() would pass no key list; depth 1 is what
            // value(1) would have used.
            if (first && !at_end() && *_p == '{') {
                if (!object(1, first_keys))
                    return false;
            } else if (!value(1)) {
                return false;
            }
            first = false;
        } while (take(','));
        return take(']');
    }

    // The top-level value has depth 0 and each nesting adds one, so depth 512 is still read and
    // 513 refused. This bounds the recursion, and with it the stack a request body can use.
    bool value(int depth)
    {
        if (depth > JsonText::MAX_DEPTH)
            return false;
        skip_space();
        if (at_end())
            return false;
        switch (*_p) {
        case '{':
            return object(depth, nullptr);
        case '[': {
            ++_p;
            if (take(']'))
                return true;
            do {
                if (!value(depth + 1))
                    return false;
            } while (take(','));
            return take(']');
        }
        case '"':
            return string(nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        // Whatever starts no other value must be a number, so a stray bracket, as after the comma
        // in [1,], fails here for want of a digit.
        default:
            return number();
        }
    }

    const char *_p;
    const char *_end;
};

} // namespace

std::optional<JsonText::Shape> JsonText::read(const QByteArray &text)
{
    return Reader(text).document();
}
