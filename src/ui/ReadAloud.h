#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QPushButton;
class Settings;
class Speech;

// A screen's speaker button and what it reads: pressed, it reads the text from its start; pressed
// while reading, it stops. The button is shown only while the game's voice is available and there
// is a text to read. Reading stops when the text is taken away and when the reader goes.
class ReadAloud : public QObject {
    Q_OBJECT
public:
    ReadAloud(Speech &speech, Settings &settings, QPushButton *button, QObject *parent = nullptr);
    ~ReadAloud() override;

    // The text the button reads from now on; it is read at once when the player asked for
    // questions to be read aloud by themselves.
    void open(const QString &text);
    // Nothing to read any more (the question was answered, the screen is being left): silent at once.
    void close();
    // Stops what is being read, keeping the text for the button (the screen is out of sight).
    void silence();
    // From the start, whether or not it is being read now (the R key).
    void read();
    void toggle();
    bool is_reading() const;

private:
    void refresh_button();

    // The services go before the screens that hold readers: a reader may outlive the voice.
    QPointer<Speech> _speech;
    Settings &_settings;
    QPointer<QPushButton> _button;
    QString _text;
};
