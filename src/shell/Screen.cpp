/*
 * Reads a screen's parameters with fallbacks, links its header to the player and the router, and
 * lets waiting code learn whether its screen is still shown.
 */
#include "shell/Screen.h"

#include "services/Player.h"
#include "shell/Router.h"
#include "shell/Services.h"
#include "ui/components/ScreenHeader.h"

Screen::Screen(Services &services, QVariantMap params, QWidget *parent)
    : QWidget(parent), _services(services), _params(std::move(params))
{
}

void Screen::use_header(ScreenHeader &header)
{
    header.set_player(_services.player);
    connect(&header, &ScreenHeader::back_requested, this, [this] { _services.router.back(); });
}

QString Screen::text_param(const QString &key, const QString &fallback) const
{
    const QVariant value = _params.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
}

int Screen::whole_param(const QString &key, int fallback) const
{
    bool ok = false;
    const double value = _params.value(key).toDouble(&ok);
    // Converting a double outside int's range is undefined, so it falls back first, as NaN does;
    // 2147483647.5 passes and becomes 2147483647.
    if (!ok || !(value > -2147483648.0 && value < 2147483648.0))
        return fallback;
    return int(value); // cut toward zero, as every whole number read from a record
}

QCoro::Task<bool> Screen::arrived() const
{
    // Taken before the wait, since the screen may be deleted meanwhile; afterwards only these
    // locals are read.
    const OnDisplay on_display = this->on_display();
    const QPointer<Router> router = &_services.router;
    co_await router->settled();
    co_return bool(on_display);
}

Screen::OnDisplay::OnDisplay(const Screen &screen) : _screen(&screen), _router(&screen._services.router) {}

Screen::OnDisplay::operator bool() const
{
    // A deleted screen or router turns its QPointer null, which counts as not shown.
    return _screen && _router && _router->screen() == _screen;
}
