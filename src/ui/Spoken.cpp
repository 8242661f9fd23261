/*
 * Attaches a helper object to a widget that keeps functions returning its accessible name and
 * description. Setting a function, refresh() and a language change all lead to update_texts(),
 * which calls them again and writes the results to the widget. alert() reads the finished texts
 * back from the widget and passes them to the Announcer.
 */
#include "ui/Spoken.h"

#include "services/Translations.h"
#include "ui/Announcer.h"

#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

// Being the element's child, the helper dies with it, so the plain pointer stays valid.
Spoken::Spoken(QWidget *element) : QObject(element), _element(element)
{
    setObjectName(u"_spoken"_s);
    element->installEventFilter(this);
}

Spoken *Spoken::of(QWidget *element)
{
    // One helper per element, found by its object name; a second one would overwrite the first
    // one's texts.
    if (auto *found = element->findChild<Spoken *>(u"_spoken"_s, Qt::FindDirectChildrenOnly))
        return found;
    return new Spoken(element);
}

void Spoken::name(QWidget *element, Text text)
{
    if (!element)
        return;
    Spoken *spoken = of(element);
    spoken->_name = std::move(text);
    spoken->update_texts();
}

void Spoken::description(QWidget *element, Text text)
{
    if (!element)
        return;
    Spoken *spoken = of(element);
    spoken->_description = std::move(text);
    spoken->update_texts();
}

void Spoken::alert(QWidget *element)
{
    if (!element)
        return;
    QStringList parts{element->accessibleName(), element->accessibleDescription()};
    // Leaves no stray comma when one is missing: "Score" and "3 of 5" become "Score, 3 of 5",
    // "Score" alone stays as it is.
    parts.removeAll(QString());
    Announcer::instance().announce(element, parts.join(u", "_s));
}

void Spoken::refresh(QWidget *element)
{
    if (auto *found =
            element ? element->findChild<Spoken *>(u"_spoken"_s, Qt::FindDirectChildrenOnly) : nullptr)
        found->update_texts();
}

void Spoken::verdict(QWidget *answers, bool correct)
{
    // The function keeps the outcome rather than the words, so the verdict can be worded again in
    // another language.
    description(answers,
                [correct] { return Translations::text(correct ? u"A11Y_RIGHT"_s : u"A11Y_WRONG"_s); });
    alert(answers);
}

void Spoken::update_texts()
{
    // The widget announces a changed name or description itself; an unchanged one stays quiet.
    if (_name && _element->accessibleName() != _name())
        _element->setAccessibleName(_name());
    if (_description && _element->accessibleDescription() != _description())
        _element->setAccessibleDescription(_description());
}

bool Spoken::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _element && event->type() == QEvent::LanguageChange)
        update_texts();
    return false;
}
