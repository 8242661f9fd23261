#include "shell/MainWindow.h"

#include "shell/AppIcon.h"
#include "shell/Router.h"
#include "shell/WindowPlace.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <future>
#include <memory>

MainWindow::MainWindow(Router &router, QWidget *parent) : QWidget(parent), _router(router)
{
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(QStringLiteral("Zentorra"));
    connect(&_router, &Router::quit_requested, this, &MainWindow::quit_requested);
    // The icon's pictures are decoded beside the start-up work; the window takes them right after.
    QTimer::singleShot(0, this,
                       [this, pictures = std::make_shared<std::future<QList<QImage>>>(
                                  std::async(std::launch::async, &AppIcon::read_pictures))] {
                           setWindowIcon(AppIcon::from_pictures(pictures->get()));
                       });
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(router.view());
    setMinimumSize(WindowPlace::LEAST);
    resize(WindowPlace::first_size(screen() ? screen()->availableSize() : QSize(), CANVAS));
}

MainWindow::~MainWindow()
{
    // The stage belongs to the router, which outlives the window.
    _router.view()->hide();
    _router.view()->setParent(nullptr);
}

bool MainWindow::request_back()
{
    if (_router.back())
        return true;
    // During a change the request is simply dropped.
    return _router.is_busy();
}

bool MainWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !_painted) {
        _painted = true;
        Q_EMIT first_frame();
    }
    return handled;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reaches the window only when no element took the key first.
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding the key down is one request, not one per repeat: it would walk the whole history back
    // and quit.
    if (event->isAutoRepeat())
        return;
    if (!request_back())
        Q_EMIT quit_requested();
}
