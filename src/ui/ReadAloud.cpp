/*
 * Ties one button to the speech service for the text now open. The text held is the central state:
 * open() sets it, close() empties it, and reading counts as under way only while it is non-empty
 * and the service speaks. Service signals and text changes both lead to refresh_button(), which
 * redraws the button from that state.
 */
#include "ui/ReadAloud.h"

#include "services/Settings.h"
#include "services/Speech.h"
#include "services/Translations.h"
#include "ui/Spoken.h"
#include "ui/Variation.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

ReadAloud::ReadAloud(Speech &speech, Settings &settings, QPushButton *button, QObject *parent)
    : QObject(parent), _speech(&speech), _settings(settings), _button(button)
{
    connect(button, &QPushButton::clicked, this, &ReadAloud::toggle);
    connect(&speech, &Speech::availability_changed, this, &ReadAloud::refresh_button);
    connect(&speech, &Speech::speaking_changed, this, &ReadAloud::refresh_button);
    Spoken::name(button,
                 [this] { return Translations::text(is_reading() ? u"SPEAK_STOP"_s : u"SPEAK_BUTTON"_s); });
    refresh_button();
}

ReadAloud::~ReadAloud()
{
    if (_speech && !_text.isEmpty())
        _speech->stop();
}

void ReadAloud::open(const QString &text)
{
    // Stops the previous text even when automatic reading is off, so it cannot run on under the
    // new one.
    if (_speech)
        _speech->stop();
    _text = text;
    refresh_button();
    if (_settings.read_aloud_enabled())
        read();
}

void ReadAloud::close()
{
    // With no text open, speech started elsewhere is left alone.
    if (_text.isEmpty())
        return;
    _text.clear();
    if (_speech)
        _speech->stop();
    refresh_button();
}

// Unlike close(), keeps the text, so the button can start it again.
void ReadAloud::silence()
{
    if (_speech && is_reading())
        _speech->stop();
}

void ReadAloud::read()
{
    if (_text.isEmpty() || !_speech)
        return;
    _speech->say(_text);
}

void ReadAloud::toggle()
{
    // is_reading() is true only with a live service, so no further null check is needed.
    if (is_reading())
        _speech->stop();
    else
        read();
}

bool ReadAloud::is_reading() const
{
    return _speech && !_text.isEmpty() && _speech->is_speaking();
}

void ReadAloud::refresh_button()
{
    if (!_button)
        return;
    // Kept in place while there is nothing to read, so that the question beside it does not move.
    _button->setVisible(_speech && _speech->is_available());
    _button->setEnabled(!_text.isEmpty());
    Variation::set(_button, is_reading() ? u"AccentButton"_s : u"GhostButton"_s);
    const QString tip = Translations::text(is_reading() ? u"SPEAK_STOP"_s : u"SPEAK_BUTTON"_s);
    _button->setToolTip(tip);
    Spoken::refresh(_button);
}
