/*
 * Keeps typed values in sorted sections in memory and translates them to and from a line-based
 * text whose values are JSON literals. Reading goes from load through parse, which splits the
 * lines and hands each value to decode and its LiteralReader. Writing goes from save through write
 * to append_literal. Writing and comparing both rest on kind, which sorts a QVariant into the few
 * types the text tells apart. The two directions must change together, since the reader recognises
 * a type only by how the writer spelled it.
 */
#include "services/ConfigFile.h"

#include "services/StateLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void append_quoted(QString &out, const QString &text)
{
    // Most texts (ids, stage keys) need no escaping; they are written directly, which keeps saving
    // a large profile cheap.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        // A raw line feed inside a text would end its entry, because parse splits on it; control
        // characters therefore take the escaping path. Surrogates take it too, leaving pairs and
        // lone halves to the JSON writer.
        return c.unicode() >= 0x20 && c != u'"' && c != u'\\' && !c.isSurrogate();
    });
    if (plain) {
        out += u'"';
        out += text;
        out += u'"';
        return;
    }
    // The JSON writer escapes quotes, backslashes and control characters and keeps other text as UTF-8.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The text was wrapped in an array to form a complete document; cutting the first and last
    // byte removes the brackets again, so `["a\"b"]` leaves `"a\"b"`.
    out += QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString quoted(const QString &text)
{
    QString out;
    append_quoted(out, text);
    return out;
}

QString real_literal(double value)
{
    if (!std::isfinite(value))
        return u"null"_s; // JSON has no spelling for these; they never come from a valid model value
    // The shortest spelling that reads back as the same double may lack a point, and 2 would then
    // return as a whole number. The point goes in before an exponent if there is one: 2 becomes
    // 2.0, 1e+20 becomes 1.0e+20.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    const qsizetype exponent = text.indexOf(u'e');
    if (!text.contains(u'.'))
        text.insert(exponent < 0 ? text.size() : exponent, ".0"_L1);
    return text;
}

// Keys normally are plain identifiers; anything else is quoted so that '=' or spaces survive.
bool is_plain_key(const QString &key)
{
    // Brackets, `#`, `;` and quotes are outside this set, so a key beginning with one is quoted
    // and parse does not take it for a header or a comment.
    static const QRegularExpression plain(u"^[A-Za-z0-9_.:-]+$"_s);
    return plain.match(key).hasMatch();
}

// Reads one JSON literal. The Qt parser turns 2.0 into a whole number, so numbers are read here,
// where the spelling still tells a real (point or exponent) from a whole number.
struct LiteralReader {
    QStringView text;
    // Moves just past whatever has been consumed. After a nullopt it marks no useful place, and
    // the whole read is given up.
    qsizetype pos = 0;
    int depth = 0;

    // Bounds the recursion between value, map and list, so that a damaged line full of brackets
    // cannot exhaust the stack: 64 nested containers are read, the 65th fails.
    static constexpr int MAX_DEPTH = 64;

    void skip_space()
    {
        while (pos < text.size() &&
               (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\r' || text[pos] == u'\n'))
            ++pos;
    }
    bool take(QChar c)
    {
        skip_space();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool take_word(QLatin1StringView word)
    {
        // Compares only the beginning: `trueish` passes here with pos after `true`, and is refused
        // later because the caller finds neither a separator nor the end.
        if (!text.sliced(pos).startsWith(word))
            return false;
        pos += word.size();
        return true;
    }

    // The result has two layers: nullopt is a failed read, while an optional holding an invalid
    // QVariant is the literal null, read successfully.
    std::optional<QVariant> value()
    {
        skip_space();
        if (pos >= text.size())
            return std::nullopt;
        const QChar c = text[pos];
        if (c == u'"') {
            auto s = string();
            return s ? std::optional<QVariant>(*s) : std::nullopt;
        }
        if (c == u'{' || c == u'[') {
            if (++depth > MAX_DEPTH)
                return std::nullopt;
            auto nested = c == u'{' ? map() : list();
            --depth;
            return nested;
        }
        if (take_word("true"_L1))
            return QVariant(true);
        if (take_word("false"_L1))
            return QVariant(false);
        if (take_word("null"_L1))
            return QVariant();
        return number();
    }

    // Expects pos on the opening quote and leaves it after the closing one.
    std::optional<QString> string()
    {
        // Only the extent is found here; the JSON parser decodes the escapes.
        qsizetype end = pos + 1;
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        // A final backslash can carry end beyond the size, hence the >= below.
        while (end < text.size() && text[end] != u'"')
            end += text[end] == u'\\' ? 2 : 1;
        if (end >= text.size())
            return std::nullopt;
        const QByteArray json = '[' + text.sliced(pos, end + 1 - pos).toUtf8() + ']';
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        pos = end + 1;
        return doc.array().first().toString();
    }

    std::optional<QVariant> number()
    {
        // Follows JSON in refusing leading zeros: of `007` only the first 0 matches, and the rest
        // then fails the caller's check.
        static const QRegularExpression shape(u"-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?"_s);
        const auto match = shape.match(text, pos, QRegularExpression::NormalMatch,
                                       QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return std::nullopt;
        const QStringView token = match.capturedView();
        pos += token.size();
        bool ok = false;
        // Group 2 is the fraction and group 3 the exponent; with neither, the number is whole. One
        // too large for 64 bits, such as 9223372036854775808, falls through and is read as a real.
        if (match.capturedLength(2) == 0 && match.capturedLength(3) == 0) {
            const qlonglong whole = token.toLongLong(&ok);
            if (ok)
                return QVariant(whole);
        }
        const double real = token.toDouble(&ok);
        return ok ? std::optional<QVariant>(real) : std::nullopt;
    }

    std::optional<QVariant> map()
    {
        ++pos;
        QVariantMap result;
        if (take(u'}'))
            return result;
        do {
            skip_space();
            if (pos >= text.size() || text[pos] != u'"')
                return std::nullopt;
            const auto key = string();
            if (!key || !take(u':'))
                return std::nullopt;
            auto item = value();
            if (!item)
                return std::nullopt;
            // A repeated key keeps its last value.
            result.insert(*key, *item);
        } while (take(u','));
        return take(u'}') ? std::optional<QVariant>(result) : std::nullopt;
    }

    std::optional<QVariant> list()
    {
        ++pos;
        QVariantList result;
        if (take(u']'))
            return result;
        do {
            // A comma demands another item, so `[1,]` fails here: `]` begins no literal.
            auto item = value();
            if (!item)
                return std::nullopt;
            result.append(*item);
        } while (take(u','));
        return take(u']') ? std::optional<QVariant>(result) : std::nullopt;
    }
};

} // namespace

ConfigFile::Kind ConfigFile::kind(const QVariant &value)
{
    switch (value.typeId()) {
    // An invalid QVariant and a null pointer count as the same null.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Kind::Null;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Kind::Whole;
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Real;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return Kind::Map;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return Kind::List;
    // Types without a spelling of their own, such as a date, are written through toString and come
    // back as plain text.
    default:
        return Kind::Text;
    }
}

bool ConfigFile::same(const QVariant &a, const QVariant &b)
{
    const Kind k = kind(a);
    // Checked before the values, because the conversions below would make a text "1" equal to a
    // whole 1.
    if (k != kind(b))
        return false;
    switch (k) {
    case Kind::Null:
        return true;
    case Kind::Text:
        return a.toString() == b.toString();
    case Kind::Whole:
        return a.toLongLong() == b.toLongLong();
    case Kind::Real:
        return a.toDouble() == b.toDouble();
    case Kind::Bool:
        return a.toBool() == b.toBool();
    case Kind::Map:
    case Kind::List:
        // Nested values compare by their written form, which keeps the same type distinctions.
        return encode(a) == encode(b);
    }
    return false;
}

QString ConfigFile::encode(const QVariant &value)
{
    QString out;
    append_literal(out, value);
    return out;
}

void ConfigFile::append_literal(QString &out, const QVariant &value)
{
    // Appends into one text, so that a profile with thousands of entries is written in one pass.
    switch (kind(value)) {
    case Kind::Null:
        out += u"null";
        return;
    case Kind::Bool:
        out += value.toBool() ? u"true" : u"false";
        return;
    case Kind::Whole:
        out += QString::number(value.toLongLong());
        return;
    case Kind::Real:
        out += real_literal(value.toDouble());
        return;
    case Kind::Text:
        append_quoted(out, value.toString());
        return;
    case Kind::Map: {
        // Also turns a hash into a map sorted by key, so equal contents give equal text; same()
        // relies on this for nested values.
        const QVariantMap map = value.toMap();
        out += u'{';
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it != map.cbegin())
                out += u',';
            append_quoted(out, it.key());
            out += u':';
            append_literal(out, it.value());
        }
        out += u'}';
        return;
    }
    case Kind::List: {
        const QVariantList list = value.toList();
        out += u'[';
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                out += u',';
            append_literal(out, list[i]);
        }
        out += u']';
        return;
    }
    }
}

std::optional<QVariant> ConfigFile::decode(QStringView literal)
{
    LiteralReader reader{literal};
    auto value = reader.value();
    reader.skip_space();
    // The literal must fill the whole input. `5 # note` is refused, so a comment needs a line of
    // its own.
    if (!value || reader.pos != literal.size())
        return std::nullopt;
    return value;
}

void ConfigFile::parse(const QByteArray &text)
{
    _sections.clear();
    // Entries before the first header belong to the section with the empty name.
    QString section;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        // Trimming also removes the carriage return of Windows line endings.
        const QString line = QString::fromUtf8(lines[number]).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // A quoted key may be empty (the writer quotes it); a bare one may not.
        std::optional<QString> key;
        QStringView rest;
        if (line.startsWith(u'"')) {
            // A quoted key may itself contain `=`, so it is read as a JSON string before the
            // separator is looked for: `"a=b"=1` gives the key `a=b` and the value 1.
            LiteralReader reader{line};
            const auto parsed = reader.string();
            if (parsed && reader.take(u'=')) {
                key = *parsed;
                rest = QStringView(line).sliced(reader.pos);
            }
        } else {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0) {
                key = line.left(eq).trimmed();
                rest = QStringView(line).sliced(eq + 1);
            }
        }
        const auto value = key ? decode(rest.trimmed()) : std::nullopt;
        if (!value) {
            qCDebug(lc_state) << "skipping unreadable line" << number + 1;
            continue;
        }
        // A section named twice continues where it was, and a key given twice keeps the later
        // value.
        _sections[section].insert(*key, *value);
    }
}

bool ConfigFile::load(const QString &path)
{
    _sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    parse(file.readAll());
    return true;
}

void ConfigFile::write(QIODevice &out) const
{
    QString text;
    for (auto section = _sections.cbegin(); section != _sections.cend(); ++section) {
        if (section->isEmpty())
            continue;
        // Keys outside any section come first (the empty name sorts first) and carry no header.
        if (!section.key().isEmpty()) {
            if (!text.isEmpty())
                text += u'\n';
            text += u'[' % section.key() % u"]\n";
        }
        for (auto it = section->cbegin(); it != section->cend(); ++it) {
            const QString key = is_plain_key(it.key()) ? it.key() : quoted(it.key());
            text += key % u'=';
            append_literal(text, it.value());
            text += u'\n';
        }
    }
    out.write(text.toUtf8());
}

bool ConfigFile::save(const QString &path) const
{
    // The result is not checked here; if the folder cannot be made, opening the file fails and is
    // reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Collects the text in a temporary file that replaces the target only on commit; returning
    // earlier discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lc_state) << "cannot write" << path << file.errorString();
        return false;
    }
    write(file);
    // Also reports errors from the writing itself, which write() does not return.
    if (!file.commit()) {
        qCWarning(lc_state) << "cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

QVariant ConfigFile::value(const QString &section, const QString &key, const QVariant &fallback) const
{
    const auto found = _sections.constFind(section);
    if (found == _sections.cend())
        return fallback;
    // A stored null is returned as it is; the fallback stands in only for a missing key.
    return found->value(key, fallback);
}

void ConfigFile::set_value(const QString &section, const QString &key, const QVariant &value)
{
    _sections[section].insert(key, value);
}

bool ConfigFile::has_key(const QString &section, const QString &key) const
{
    const auto found = _sections.constFind(section);
    // Tells a stored null from a missing key, which value() without a fallback cannot.
    return found != _sections.cend() && found->contains(key);
}

void ConfigFile::erase(const QString &section, const QString &key)
{
    auto found = _sections.find(section);
    if (found == _sections.end())
        return;
    found->remove(key);
    // An emptied section goes too, so that is_empty() and sections() do not count it.
    if (found->isEmpty())
        _sections.erase(found);
}
