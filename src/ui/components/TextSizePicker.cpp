/*
 * Builds a row of buttons, one for each entry of TextSize::CHOICES, and marks the one in force. A
 * click only writes the setting; the mark moves when Settings reports the change and refresh()
 * runs, so a change made elsewhere moves it too. The buttons are stored in the order of CHOICES,
 * because refresh() pairs the two by index.
 */
#include "ui/components/TextSizePicker.h"

#include "core/Locale.h"
#include "services/Settings.h"
#include "services/Translations.h"
#include "ui/AutoText.h"
#include "ui/Scaled.h"
#include "ui/ScreenKit.h"
#include "ui/TextSize.h"
#include "ui/Variation.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TextSizePicker::TextSizePicker(Settings &settings, QWidget *parent) : QWidget(parent), _settings(settings)
{
    setObjectName(u"TextSize"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Scaled::set_spacing(column, GAP);
    QLabel *title = ScreenKit::label(u"TEXT_SIZE"_s, u"SubtitleLabel"_s);
    title->setObjectName(u"TextSizeTitle"_s);
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    Scaled::set_spacing(row, GAP);
    column->addLayout(row);
    for (int percent : TextSize::CHOICES) {
        QPushButton *button = ScreenKit::button(u"TextSize_%1"_s.arg(percent), QString());
        // A percentage reads the same way in every language; its digits are the language's own.
        AutoText::set_final(button, Locale::format_number(percent) + u"%"_s);
        button->setAccessibleName(Translations::text(u"TEXT_SIZE_OPTION"_s, {{u"n"_s, percent}}));
        // With their own widths ignored and equal stretch, the buttons share the row evenly
        // however long their captions are.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this,
                [this, percent] { _settings.set_value(Settings::TEXT_SIZE, percent); });
        row->addWidget(button, 1);
        _buttons << button;
    }
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        if (key == Settings::TEXT_SIZE)
            refresh();
    });
    // No change has been reported yet, so this call gives the buttons their first look.
    refresh();
}

void TextSizePicker::refresh()
{
    const int current = TextSize::in_force(_settings.text_size(), QGuiApplication::font());
    // If the size in force is not among CHOICES, no button is marked.
    for (int i = 0; i < _buttons.size(); ++i)
        Variation::set(_buttons.at(i),
                       TextSize::CHOICES.at(i) == current ? u"TealButton"_s : u"GhostButton"_s);
}
