/*
 * Builds the game's services on a private content root and data folder, then drives their router
 * for GUI tests. The constructor links the content first, because the options carry its path into
 * Services, and registers the screens last, because they go into the router that Services owns.
 * open() rests on show_stage() and settle(): it shows the stage if needed, asks for the screen and
 * waits out the change.
 */
#include "TestServices.h"

#include "app/ScreenTable.h"
#include "services/Clock.h"
#include "services/DataDir.h"
#include "shell/Router.h"

#include <QTest>

TestServices::TestServices() : TestServices(Setup{}) {}

TestServices::TestServices(Setup setup)
    : _data_dir(setup.data_dir.isEmpty() ? _dir.path() : setup.data_dir),
      _content(std::make_unique<ContentFixture>())
{
    _content->link_from_source(QStringLiteral("assets"));
    if (setup.repository_data)
        _content->link_from_source(QStringLiteral("data"));
    Services::Options options;
    options.content_root = _content->path();
    options.data_dir = _data_dir;
    options.backend = setup.backend;
    options.system_language = setup.system_language;
    options.clock = std::move(setup.clock);
    options.animation_speed = setup.animation_speed;
    options.developer = setup.developer;
    options.demo_combo = setup.demo_combo;
    _services = std::make_unique<Services>(std::move(options));
    ScreenTable::add_to(_services->router.screens());
}

TestServices::~TestServices()
{
    // The services go before the content root whose path they were given.
    _services.reset();
    _content.reset();
    DataDir::reset();
}

void TestServices::show_stage(const QSize &size)
{
    QWidget *stage = _services->router.view();
    stage->resize(size);
    if (!stage->isVisible()) {
        stage->show();
        // A failed QVERIFY2 records the failure and returns from this function only, so open()
        // still carries on to its own checks.
        QVERIFY2(QTest::qWaitForWindowExposed(stage), "the stage never came on screen");
    }
}

bool TestServices::settle(int timeout_ms)
{
    return QTest::qWaitFor([this] { return !_services->router.is_busy(); }, timeout_ms);
}

Screen *TestServices::open(const QString &name, const QVariantMap &params)
{
    if (!_services->router.view()->isVisible())
        show_stage();
    _services->router.go_root(name, params, false);
    // A change that ends on another screen gives null, and so does one that outlasts the default
    // 3000 ms.
    if (!settle() || _services->router.current() != name)
        return nullptr;
    return _services->router.screen();
}
