// The reference for the start-up budget: the smallest Qt widget window, reporting its first paint
// the way the game does.
#include <QApplication>
#include <QEvent>
#include <QTextStream>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !_painted) {
            _painted = true;
            QTextStream(stdout) << "first-frame" << Qt::endl;
        }
        return handled;
    }

private:
    bool _painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(720, 1280);
    window.show();
    return app.exec();
}
