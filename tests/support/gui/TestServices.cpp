#include "TestServices.h"

#include "services/DataDir.h"

#include <QTest>

TestServices::TestServices(Services::Options options)
{
    DataDir::set_path(_dir.path());
    if (options.system_language.isEmpty())
        options.system_language = QStringLiteral("en");
    _services = std::make_unique<Services>(std::move(options));
}

TestServices::~TestServices()
{
    _services.reset();
    DataDir::reset();
}

void TestServices::show_stage(const QSize &size)
{
    QWidget *stage = _services->router.view();
    stage->resize(size);
    stage->show();
    QTest::qWaitForWindowExposed(stage);
}

bool TestServices::settle(int timeout_ms)
{
    return QTest::qWaitFor([this] { return !_services->router.is_busy(); }, timeout_ms);
}
