/*
 * Tests the bridge through which an outside driver works the game over a local socket, with one
 * JSON object on a line each way. init() calls start(), which builds the services, shows the
 * window with the probe screen, starts the bridge and connects one client. ask() writes a line and
 * turns the event loop until the answer is there; a test then compares it with what the router or
 * the widgets saw. Tests about time call start(true) to begin again on a fake clock and read its
 * recorded waits.
 */
#include "FakeClock.h"
#include "TestServices.h"
#include "services/LocaleManager.h"
#include "services/Player.h"
#include "services/Players.h"
#include "shell/DriverBridge.h"
#include "shell/DriverInput.h"
#include "shell/LaunchOptions.h"
#include "shell/MainWindow.h"
#include "shell/Router.h"
#include "ui/FxEffect.h"
#include "ui/ThemeBuilder.h"
#include "ui/UIFx.h"
#include "ui/Variation.h"
#include "ui/components/ModalDialog.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Remembers every pointer event it is given, where it landed in its own coordinates.
class Pad : public QWidget {
public:
    // Type and position are copied out, because the event itself does not outlive the handler.
    struct Hit {
        QEvent::Type type;
        QPointF at;
    };
    QList<Hit> hits;

protected:
    // None of the three handlers calls the QWidget one, which would ignore the event and let it
    // travel on to the parent.
    void mousePressEvent(QMouseEvent *event) override { hits.append({event->type(), event->position()}); }
    void mouseMoveEvent(QMouseEvent *event) override { hits.append({event->type(), event->position()}); }
    void mouseReleaseEvent(QMouseEvent *event) override { hits.append({event->type(), event->position()}); }
};

// Counts the mouse presses that reach a widget, whatever the widget then does with them.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    // The filter runs before the widget handles the event, so a press on a disabled button is
    // counted as well. Returning false lets the event go on to the widget; true would swallow it
    // and no click could follow.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace

// A screen with one of each kind of element a driver reads or works.
class ProbeScreen : public Screen {
    Q_OBJECT
public:
    // The order in which elements are added is the order in which the list request must return
    // them, so moving Field above Go would break that test.
    ProbeScreen(Services &services, const QVariantMap &params) : Screen(services, params)
    {
        auto *box = new QVBoxLayout(this);
        go = add_button(box, u"Go"_s, &go_clicks);
        Variation::set(go, u"AccentButton"_s);
        locked = add_button(box, u"Locked"_s, &locked_clicks);
        locked->setEnabled(false);
        cancel = add_button(box, u"Cancel"_s, &cancel_clicks);
        // Locked receives a press and ignores it, while this one must not receive the press at
        // all. The click test tells the two apart by their press counts, 1 and 0.
        Variation::set_inert(add_button(box, u"Inert"_s, &inert_clicks), true);
        // Option_0 and Option_1 are shown and Option_2 is hidden, so listing the prefix must give
        // two names out of three.
        for (int i = 0; i < 3; ++i)
            add_button(box, u"Option_%1"_s.arg(i), nullptr)->setVisible(i < 2);
        field = add(box, new QLineEdit, u"Field"_s);
        connect(field, &QLineEdit::returnPressed, this, [this] { ++returns; });
        locked_field = add(box, new QLineEdit, u"LockedField"_s);
        locked_field->setEnabled(false);
        add(box, new QLabel(u"Hello"_s), u"Title"_s);
        hidden = add(box, new QLabel(u"Peekaboo"_s), u"Hidden"_s);
        hidden->hide();
        // Label and parent are each at half opacity, so what can be seen is 0.5 times 0.5, or
        // 0.25. That product is what find has to report, not the label's own 0.5.
        auto *veil = add(box, new QWidget, u"Veil"_s);
        auto *faded = new QLabel(u"Faded"_s, veil);
        faded->setObjectName(u"Faded"_s);
        // Building the layout with veil as its parent installs it there, which is why
        // veil->layout() on the next line is not null.
        new QVBoxLayout(veil);
        veil->layout()->addWidget(faded);
        UIFx::effect(veil)->set_opacity(0.5);
        UIFx::effect(faded)->set_opacity(0.5);
        pad = add(box, new Pad, u"Pad"_s);
        // The drag test counts on this size: the centre of 200 by 120 is the point (100, 60) where
        // its press must land.
        pad->setFixedSize(200, 120);
    }

    // The widgets belong to the screen through Qt's parent links, so these pointers hold only as
    // long as the screen does.
    QPushButton *go, *locked, *cancel;
    QLineEdit *field, *locked_field;
    QLabel *hidden;
    Pad *pad;
    int go_clicks = 0, locked_clicks = 0, cancel_clicks = 0, inert_clicks = 0, returns = 0;

private:
    template <class W> W *add(QVBoxLayout *box, W *widget, const QString &name)
    {
        // The name is what a driver finds the element by. Adding it to the box, which is this
        // screen's layout, also makes the screen its parent and owner.
        widget->setObjectName(name);
        box->addWidget(widget);
        return widget;
    }
    QPushButton *add_button(QVBoxLayout *box, const QString &name, int *clicks)
    {
        auto *button = add(box, new QPushButton(name), name);
        // The lambda keeps the pointer, so clicks has to point to something that lives as long as
        // the screen, such as its counter members. With null, clicks are not counted.
        if (clicks)
            connect(button, &QPushButton::clicked, this, [clicks] { ++*clicks; });
        return button;
    }
};

class TestDriverBridge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ThemeBuilder::install(*qApp); }
    // Each test begins with a fresh set on the ordinary clock; those that check waits call
    // start(true) themselves, which replaces this one.
    void init() { QVERIFY(start(false)); }
    void cleanup() { stop(); }

    void screen_names_the_screen_and_its_params();
    void find_describes_an_element_data();
    void find_describes_an_element();
    void list_gives_visible_names_in_tree_order();
    void the_dialog_is_searched_before_the_screen();
    void the_toast_layer_is_searched_before_the_screen();
    void click_is_a_real_press_a_disabled_button_ignores_data();
    void click_is_a_real_press_a_disabled_button_ignores();
    void a_tap_lands_on_what_lies_over_the_element();
    void tap_lands_at_the_point_in_the_element();
    void drag_moves_over_the_clock_and_releases();
    void type_and_key_reach_the_field_data();
    void type_and_key_reach_the_field();
    void back_goes_back_then_asks_to_quit();
    void a_player_is_picked_by_name();
    void wait_for_a_screen_answers_when_it_opens();
    void wait_for_a_name_answers_when_it_shows();
    void wait_times_out_on_the_clock_data();
    void wait_times_out_on_the_clock();
    void toast_and_dialog_tell_what_is_shown();
    void shot_writes_the_window_or_says_why_not();
    void quit_answers_then_quits_with_status_0();
    void bad_requests_get_errors_and_the_connection_stays_data();
    void bad_requests_get_errors_and_the_connection_stays();
    void an_overlong_line_is_refused_and_the_next_served();
    void pipelined_requests_are_answered_in_order();
    void a_second_client_is_refused_while_one_is_served();
    void socket_is_owner_only_and_replaces_a_stale_one();
    void a_path_holding_a_file_is_kept_and_ends_the_run();
    void bridge_is_asked_for_only_in_driver_modes_data();
    void bridge_is_asked_for_only_in_driver_modes();

private:
    bool start(bool fake_clock);
    void stop();
    bool connect_client(QLocalSocket &client);
    QJsonObject answer_on(QLocalSocket &client);
    QJsonObject ask(const QByteArray &line);
    QJsonObject ask(const QJsonObject &request)
    {
        return ask(QJsonDocument(request).toJson(QJsonDocument::Compact));
    }
    QStringList names(const QByteArray &line)
    {
        // An answer without a names field also comes out as an empty list, so comparing with an
        // empty list does not prove that the request succeeded.
        return ask(line).value(u"names"_s).toVariant().toStringList();
    }
    Router &router() { return (*_s)->router; }
    // Null when the current screen is of another class. It is looked up anew on each call, because
    // a screen change or a second start() replaces the screen.
    ProbeScreen *probe() { return qobject_cast<ProbeScreen *>(router().screen()); }

    // Shared by all tests of the class. Each start() listens on the same driver.sock in it, after
    // stop() has taken down the bridge before.
    QTemporaryDir _dir;
    std::unique_ptr<TestServices> _s;
    std::unique_ptr<MainWindow> _window;
    std::unique_ptr<DriverBridge> _bridge;
    std::unique_ptr<QLocalSocket> _client;
    // Not owned: it points at the clock handed over to the services, and is null while they run on
    // the ordinary one.
    FakeClock *_clock = nullptr;
    QList<int> _quits;
};

// Reports failure as false instead of checking with QVERIFY, which would return only from here;
// callers wrap the call in QVERIFY. It stops whatever runs first, so a test may call it again
// after init().
bool TestDriverBridge::start(bool fake_clock)
{
    stop();
    TestServices::Setup setup;
    if (fake_clock) {
        auto clock = std::make_unique<FakeClock>();
        // The pointer has to be taken before the move, which leaves the local clock empty.
        _clock = clock.get();
        setup.clock = std::move(clock);
    }
    _s = std::make_unique<TestServices>(std::move(setup));
    router().screens().add<ProbeScreen>(u"probe"_s);
    router().screens().add<ProbeScreen>(u"other"_s);
    _window = std::make_unique<MainWindow>(router());
    _window->resize(720, 1280);
    _window->show();
    // The window must be on show and the probe open before the bridge can be asked anything, since
    // the answers depend on visibility and on positions in the window. Stage 3 is what the screen
    // request later reads back.
    if (!QTest::qWaitForWindowExposed(_window.get()) || !_s->open(u"probe"_s, {{u"stage"_s, 3}}))
        return false;
    // The callback records the status instead of ending the program, so a test can look at what
    // the bridge asked for.
    _bridge = std::make_unique<DriverBridge>(**_s, [this](int status) { _quits.append(status); });
    if (!_bridge->listen(_dir.filePath(u"driver.sock"_s)).isEmpty())
        return false;
    _client = std::make_unique<QLocalSocket>();
    return connect_client(*_client);
}

// Goes against the order of start(): the bridge and the window were given parts of the services,
// so they go before them. Resetting an empty pointer does nothing, so the first start() may call
// this as well.
void TestDriverBridge::stop()
{
    _client.reset();
    _bridge.reset();
    _window.reset();
    _s.reset();
    _clock = nullptr;
    _quits.clear();
}

bool TestDriverBridge::connect_client(QLocalSocket &client)
{
    // The system queues the connection on the listening socket, so this succeeds although the
    // bridge shares the thread and takes the client only when the event loop turns.
    client.connectToServer(_bridge->path());
    return client.waitForConnected(5000);
}

// Failures come back as objects without an ok field, so the caller's comparison fails and shows
// what went wrong instead of hanging. Text that is not a JSON object gives an empty object.
QJsonObject TestDriverBridge::answer_on(QLocalSocket &client)
{
    // The bridge runs on this thread: the event loop has to turn for it to answer.
    if (!QTest::qWaitFor([&] { return client.canReadLine(); }, 5000))
        return {{u"no answer"_s, true}};
    const QByteArray line = client.readLine();
    if (!line.endsWith('\n'))
        return {{u"unterminated answer"_s, QString::fromUtf8(line)}};
    return QJsonDocument::fromJson(line).object();
}

// One line is one request, so the text may hold no line break of its own. The compact form that
// the other ask() produces has none.
QJsonObject TestDriverBridge::ask(const QByteArray &line)
{
    _client->write(line + '\n');
    return answer_on(*_client);
}

void TestDriverBridge::screen_names_the_screen_and_its_params()
{
    const QJsonObject answer = ask(R"({"cmd":"screen"})");
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"screen"_s).toString(), u"probe"_s);
    QCOMPARE(answer.value(u"params"_s).toObject(), QJsonObject({{u"stage"_s, 3}}));
}

void TestDriverBridge::find_describes_an_element_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("variation");
    QTest::addColumn<double>("opacity");
    QTest::newRow("button") << u"Go"_s << true << true << u"Go"_s << u"AccentButton"_s << 1.0;
    QTest::newRow("disabled button") << u"Locked"_s << true << false << u"Locked"_s << QString() << 1.0;
    QTest::newRow("label") << u"Title"_s << true << true << u"Hello"_s << QString() << 1.0;
    // Visible and enabled are told apart: this label is enabled and its text is still reported,
    // although it cannot be seen.
    QTest::newRow("hidden label") << u"Hidden"_s << false << true << u"Peekaboo"_s << QString() << 1.0;
    QTest::newRow("faded inside a faded parent")
        << u"Faded"_s << true << true << u"Faded"_s << QString() << 0.25;
    QTest::newRow("no text of its own") << u"Pad"_s << true << true << QString() << QString() << 1.0;
}

void TestDriverBridge::find_describes_an_element()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, variation);
    QFETCH(double, opacity);
    const QJsonObject answer = ask({{u"cmd"_s, u"find"_s}, {u"name"_s, name}});
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"exists"_s), QJsonValue(true));
    QCOMPARE(answer.value(u"visible"_s), QJsonValue(visible));
    QCOMPARE(answer.value(u"enabled"_s), QJsonValue(enabled));
    QCOMPARE(answer.value(u"text"_s).toString(), text);
    QCOMPARE(answer.value(u"variation"_s).toString(), variation);
    QCOMPARE(answer.value(u"opacity"_s).toDouble(), opacity);
    QCOMPARE(answer.value(u"reachable"_s), QJsonValue(visible)); // nothing lies over the probe
    if (visible) {
        const QWidget *element = probe()->findChild<QWidget *>(name);
        // Mapping the element's own origin to the window gives its corner in window coordinates.
        // The rect in the answer holds x, y, width and height in that system.
        const QRect in_window(element->mapTo(_window.get(), QPoint()), element->size());
        const QJsonArray rect = answer.value(u"rect"_s).toArray();
        QCOMPARE(QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()), in_window);
    }
}

void TestDriverBridge::list_gives_visible_names_in_tree_order()
{
    QCOMPARE(names(R"({"cmd":"list","prefix":"Option_"})"), (QStringList{u"Option_0"_s, u"Option_1"_s}));
    const QStringList all = names(R"({"cmd":"list"})");
    // Low opacity does not count as hidden: Faded is listed at 0.25, and although it sits one
    // level deeper, inside Veil.
    QVERIFY(all.contains(u"Go"_s) && all.contains(u"Faded"_s));
    QVERIFY(!all.contains(u"Hidden"_s) && !all.contains(u"Option_2"_s));
    QVERIFY(all.indexOf(u"Go"_s) < all.indexOf(u"Field"_s));
    QCOMPARE(names(R"({"cmd":"list","prefix":"Zz"})"), QStringList());
}

void TestDriverBridge::the_dialog_is_searched_before_the_screen()
{
    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [] {});
    // The prefix fits the dialog's Card and the Cancel button that dialog and screen both have.
    const QStringList found = names(R"({"cmd":"list","prefix":"C"})");
    // The dialog's elements first, and a name the screen shares with it only once.
    QCOMPARE(found.value(0), u"Card"_s);
    QCOMPARE(found.count(u"Cancel"_s), 1);
    // Both layers have a Cancel, and the dialog's is the one pressed: the dialog closes and the
    // probe's counter stays at 0.
    QCOMPARE(ask(R"({"cmd":"click","name":"Cancel"})").value(u"ok"_s), QJsonValue(true));
    QVERIFY(!router().has_modal());
    QCOMPARE(probe()->cancel_clicks, 0);
    // With the dialog gone, the name is the screen's.
    QCOMPARE(ask(R"({"cmd":"click","name":"Cancel"})").value(u"ok"_s), QJsonValue(true));
    QCOMPARE(probe()->cancel_clicks, 1);
    // A screen's element under a dialog cannot be reached: the tap lands beside the card, a "no".
    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [] {});
    QCOMPARE(ask(R"({"cmd":"find","name":"Go"})").value(u"reachable"_s), QJsonValue(false));
    // The answer says that the press was made, not that Go received it. The press lands on the
    // dialog layer, closes the dialog and leaves go_clicks at 0.
    QCOMPARE(ask(R"({"cmd":"click","name":"Go"})").value(u"ok"_s), QJsonValue(true));
    QVERIFY(!router().has_modal());
    QCOMPARE(probe()->go_clicks, 0);
}

void TestDriverBridge::the_toast_layer_is_searched_before_the_screen()
{
    // Gives the screen a label with the toast's name. While no toast shows, the name finds the
    // screen's Hello; once one does, it finds the toast's Saved.
    probe()->findChild<QLabel *>(u"Title"_s)->setObjectName(u"ToastLabel"_s);
    QCOMPARE(ask(R"({"cmd":"find","name":"ToastLabel"})").value(u"text"_s).toString(), u"Hello"_s);
    router().toast(u"Saved"_s);
    QCOMPARE(ask(R"({"cmd":"find","name":"ToastLabel"})").value(u"text"_s).toString(), u"Saved"_s);
}

void TestDriverBridge::click_is_a_real_press_a_disabled_button_ignores_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << u"Go"_s << 1 << 1;
    QTest::newRow("disabled: pressed, no click") << u"Locked"_s << 1 << 0;
    QTest::newRow("inert: the press passes through") << u"Inert"_s << 0 << 0;
}

void TestDriverBridge::click_is_a_real_press_a_disabled_button_ignores()
{
    QFETCH(QString, name);
    QFETCH(int, presses);
    QFETCH(int, clicks);
    PressCounter counter;
    auto *button = probe()->findChild<QPushButton *>(name);
    button->installEventFilter(&counter);
    int clicked = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicked; });
    // The answer is the same in each row, even where no click follows. Only the two counters tell
    // a press that was ignored from one that never arrived.
    QCOMPARE(ask({{u"cmd"_s, u"click"_s}, {u"name"_s, name}}).value(u"ok"_s), QJsonValue(true));
    QCOMPARE(counter.presses, presses);
    QCOMPARE(clicked, clicks);
}

void TestDriverBridge::a_tap_lands_on_what_lies_over_the_element()
{
    Pad *pad = probe()->pad;
    // A child made after its parent was shown stays hidden until show(), and being in no layout it
    // needs its geometry set by hand. mapTo() gives Pad's corner in the probe's coordinates, so
    // the cover fits Pad exactly.
    auto *cover = new QWidget(probe());
    cover->setGeometry(QRect(pad->mapTo(probe(), QPoint()), pad->size()));
    cover->show();
    cover->raise();
    PressCounter counter;
    cover->installEventFilter(&counter);
    QCOMPARE(ask(R"({"cmd":"find","name":"Pad"})").value(u"reachable"_s), QJsonValue(false));
    // The point is still counted from Pad's corner, but the press goes to whatever is topmost
    // there, as a finger's would.
    QCOMPARE(ask(R"({"cmd":"tap","name":"Pad","x":10,"y":10})").value(u"ok"_s), QJsonValue(true));
    QCOMPARE(counter.presses, 1);
    QVERIFY(pad->hits.isEmpty());
}

void TestDriverBridge::tap_lands_at_the_point_in_the_element()
{
    // The half pixel has to survive the way from JSON to the widget; rounding to whole pixels
    // would give 20 or 21.
    QCOMPARE(ask(R"({"cmd":"tap","name":"Pad","x":10,"y":20.5})").value(u"ok"_s), QJsonValue(true));
    const auto &hits = probe()->pad->hits;
    // Just a press and a release: a tap must put no move between them.
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].type, QEvent::MouseButtonPress);
    QCOMPARE(hits[0].at, QPointF(10, 20.5));
    QCOMPARE(hits[1].type, QEvent::MouseButtonRelease);
    QCOMPARE(hits[1].at, QPointF(10, 20.5));
}

void TestDriverBridge::drag_moves_over_the_clock_and_releases()
{
    // Replaces the window and the screen from init(), so anything taken from the probe has to be
    // fetched after this.
    QVERIFY(start(true));
    // No start point and no dx are given, so the drag begins at Pad's centre, (100, 60), and goes
    // straight up to (100, -4), which lies outside Pad. The release must still reach Pad, since
    // the widget that took the press keeps the mouse.
    QCOMPARE(ask(R"({"cmd":"drag","name":"Pad","dy":-64,"ms":160})").value(u"ok"_s), QJsonValue(true));
    const auto &hits = probe()->pad->hits;
    const QPointF centre(100, 60);
    // The press, at least one move and the release; with fewer, the loop below would check
    // nothing.
    QVERIFY(hits.size() >= 3);
    QCOMPARE(hits.first().type, QEvent::MouseButtonPress);
    QCOMPARE(hits.first().at, centre);
    QCOMPARE(hits.last().type, QEvent::MouseButtonRelease);
    QCOMPARE(hits.last().at, centre + QPointF(0, -64));
    for (qsizetype i = 1; i + 1 < hits.size(); ++i) {
        QCOMPARE(hits[i].type, QEvent::MouseMove);
        QCOMPARE(hits[i].at.x(), centre.x());
        QVERIFY(hits[i].at.y() < hits[i - 1].at.y()); // upward, step by step
    }
    // The moves were spread over the asked time on the game's clock, one a frame.
    double waited = 0;
    for (double s : _clock->waits())
        waited += s;
    // QCOMPARE allows for rounding between doubles, which a sum of small steps needs.
    QCOMPARE(waited, 0.16);
    // Without the press and the release only the moves are left, and each must have had one wait
    // of its own.
    QCOMPARE(hits.size() - 2, _clock->waits().size());
    QCOMPARE(_clock->waits().size(), 160 / DriverInput::DRAG_STEP_MS);
}

void TestDriverBridge::type_and_key_reach_the_field_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("returns");
    // Text outside ASCII goes through the same request, so neither the JSON nor the typing may
    // lose letters or their order.
    QTest::newRow("letters, digits, blanks, Turkish and Arabic")
        << u"Field"_s << u"Ab3 şğ بيت"_s << QString() << u"Ab3 şğ بيت"_s << 0;
    QTest::newRow("Backspace") << u"Field"_s << u"12"_s << u"Backspace"_s << u"1"_s << 0;
    // The key adds to the 12 that was typed and gives 123, so the second request neither clears
    // the field nor moves the cursor to the front.
    QTest::newRow("a digit key") << u"Field"_s << u"12"_s << u"3"_s << u"123"_s << 0;
    QTest::newRow("Return submits") << u"Field"_s << u"12"_s << u"Return"_s << u"12"_s << 1;
    // Both requests are answered with ok here too; that the field took nothing shows only in its
    // text.
    QTest::newRow("a disabled field takes nothing")
        << u"LockedField"_s << u"12"_s << u"3"_s << QString() << 0;
}

void TestDriverBridge::type_and_key_reach_the_field()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, returns);
    QCOMPARE(ask({{u"cmd"_s, u"type"_s}, {u"name"_s, name}, {u"text"_s, typed}}).value(u"ok"_s),
             QJsonValue(true));
    // An empty key in a row means that no key request is sent.
    if (!key.isEmpty())
        QCOMPARE(ask({{u"cmd"_s, u"key"_s}, {u"name"_s, name}, {u"key"_s, key}}).value(u"ok"_s),
                 QJsonValue(true));
    QCOMPARE(probe()->findChild<QLineEdit *>(name)->text(), text);
    QCOMPARE(probe()->returns, returns);
}

void TestDriverBridge::back_goes_back_then_asks_to_quit()
{
    QSignalSpy quit(_window.get(), &MainWindow::quit_requested);
    router().go(u"other"_s);
    // Lets the change to the other screen finish, so that back starts from there and not from the
    // middle of a change.
    QVERIFY(_s->settle());
    QCOMPARE(ask(R"({"cmd":"back"})").value(u"ok"_s), QJsonValue(true));
    QVERIFY(_s->settle());
    QCOMPARE(router().current(), u"probe"_s);
    QCOMPARE(quit.count(), 0);
    // Nowhere left to go back to: the platform's back request leaves the game.
    QCOMPARE(ask(R"({"cmd":"back"})").value(u"ok"_s), QJsonValue(true));
    // The signal comes while the request is being served, so once the answer is in, no further
    // waiting is needed.
    QCOMPARE(quit.count(), 1);
}

void TestDriverBridge::a_player_is_picked_by_name()
{
    Services &s = **_s;
    QVERIFY(s.player.set_nickname(u"Ayla"_s));
    s.locale.set_language(u"en"_s);
    // The new player becomes the current one, so the nickname and language that follow are its
    // own. Ayla is therefore the first profile and Omar the second.
    QCOMPARE(s.players.add(), QString());
    QVERIFY(s.player.set_nickname(u"Omar"_s));
    s.locale.set_language(u"en"_s);
    QVERIFY(_s->open(u"players"_s));
    QCOMPARE(names(R"({"cmd":"list","prefix":"Profile_"})"), (QStringList{u"Profile_1"_s, u"Profile_2"_s}));
    QCOMPARE(ask(R"({"cmd":"find","name":"AddProfile"})").value(u"exists"_s), QJsonValue(true));
    QCOMPARE(ask(R"({"cmd":"click","name":"Profile_1"})").value(u"ok"_s), QJsonValue(true));
    // The click starts a change of screen that goes on after its answer, so the nickname is read
    // only once the main menu is there.
    QCOMPARE(ask(R"({"cmd":"wait","screen":"main_menu","timeout_ms":5000})").value(u"ok"_s),
             QJsonValue(true));
    QCOMPARE(s.player.nickname(), u"Ayla"_s);
}

void TestDriverBridge::wait_for_a_screen_answers_when_it_opens()
{
    // A request behind the wait is answered after it, in order.
    _client->write(R"({"cmd":"wait","screen":"other","timeout_ms":60000})"
                   "\n"
                   R"({"cmd":"screen"})"
                   "\n");
    // Turns the event loop so that the bridge can read both lines. Neither may be answered yet:
    // the screen request has to stay behind the wait. The limit of 60 s lies far beyond the 5 s
    // that answer_on() allows, so a timeout cannot pass for the answer.
    QTest::qWait(0);
    QVERIFY(!_client->canReadLine());
    // The game goes on while the driver waits.
    router().go(u"other"_s);
    QCOMPARE(answer_on(*_client), QJsonObject({{u"ok"_s, true}}));
    QVERIFY(!router().is_busy()); // answered once the change was complete
    QCOMPARE(answer_on(*_client).value(u"screen"_s).toString(), u"other"_s);
}

void TestDriverBridge::wait_for_a_name_answers_when_it_shows()
{
    _client->write(R"({"cmd":"wait","name":"Hidden","timeout_ms":60000})"
                   "\n");
    QTest::qWait(0);
    QVERIFY(!_client->canReadLine());
    // Only the widget changes here, not the screen, so a bridge that looked again only after
    // screen changes would miss it.
    probe()->hidden->show();
    QCOMPARE(answer_on(*_client), QJsonObject({{u"ok"_s, true}}));
}

void TestDriverBridge::wait_times_out_on_the_clock_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QList<double>>("waits");
    const QJsonObject timeout{{u"ok"_s, false}, {u"error"_s, u"timeout"_s}};
    // Requests give the time in milliseconds and the clock counts in seconds: 1500 becomes 1.5,
    // and 250 below becomes 0.25.
    QTest::newRow("a name never shown")
        << QByteArray(R"({"cmd":"wait","name":"Hidden","timeout_ms":1500})") << timeout << QList<double>{1.5};
    QTest::newRow("a screen never opened")
        << QByteArray(R"({"cmd":"wait","screen":"other","timeout_ms":250})") << timeout
        << QList<double>{0.25};
    QTest::newRow("the default time") << QByteArray(R"({"cmd":"wait","screen":"other"})") << timeout
                                      << QList<double>{DriverBridge::DEFAULT_TIMEOUT_MS / 1000.0};
    // The condition holds when the request arrives, so the answer must come without touching the
    // clock at all.
    QTest::newRow("reached already, no wait")
        << QByteArray(R"({"cmd":"wait","screen":"probe","timeout_ms":1500})") << QJsonObject{{u"ok"_s, true}}
        << QList<double>{};
}

void TestDriverBridge::wait_times_out_on_the_clock()
{
    QFETCH(QByteArray, request);
    QFETCH(QJsonObject, answer);
    QFETCH(QList<double>, waits);
    QVERIFY(start(true));
    // Drops whatever start() may have left in the record, so that the list holds only what the
    // request causes.
    _clock->forget_waits();
    QCOMPARE(ask(request), answer);
    // A single entry of the full time: waiting in many short slices would end at the same moment
    // but fail here.
    QCOMPARE(_clock->waits(), waits);
}

void TestDriverBridge::toast_and_dialog_tell_what_is_shown()
{
    // Nothing on show is an ordinary answer with an empty text, not an error. The same goes for
    // the dialog below, which then has no title or message field.
    QCOMPARE(ask(R"({"cmd":"toast"})"), QJsonObject({{u"ok"_s, true}, {u"text"_s, QString()}}));
    router().toast(u"Saved"_s);
    QCOMPARE(ask(R"({"cmd":"toast"})").value(u"text"_s).toString(), u"Saved"_s);

    QCOMPARE(ask(R"({"cmd":"dialog"})"), QJsonObject({{u"ok"_s, true}, {u"open"_s, false}}));
    router().confirm(u"DELETE_TITLE"_s, u"DELETE_MESSAGE"_s, u"DELETE_CONFIRM"_s, [] {});
    const QJsonObject dialog = ask(R"({"cmd":"dialog"})");
    QCOMPARE(dialog.value(u"open"_s), QJsonValue(true));
    // The texts as shown, translated, not their keys.
    const auto *card = router().modal();
    // Looked up inside the dialog, because the probe screen has a label named Title as well.
    QCOMPARE(dialog.value(u"title"_s).toString(), card->findChild<QLabel *>(u"Title"_s)->text());
    QCOMPARE(dialog.value(u"message"_s).toString(), card->findChild<QLabel *>(u"Message"_s)->text());
    QVERIFY(!dialog.value(u"title"_s).toString().isEmpty());
    QVERIFY(dialog.value(u"title"_s).toString() != u"DELETE_TITLE"_s);
}

void TestDriverBridge::shot_writes_the_window_or_says_why_not()
{
    const QString path = _dir.filePath(u"shot.png"_s);
    QCOMPARE(ask({{u"cmd"_s, u"shot"_s}, {u"path"_s, path}}), QJsonObject({{u"ok"_s, true}}));
    const QImage shot(path);
    // The picture is in device pixels: at a ratio of 2, a window of 720 by 1280 gives 1440 by
    // 2560.
    QCOMPARE(shot.size(), _window->size() * _window->devicePixelRatio());
    QVERIFY(shot.pixelColor(5, 5).alpha() > 0);

    const QString nowhere = _dir.filePath(u"no/such/folder/shot.png"_s);
    const QJsonObject answer = ask({{u"cmd"_s, u"shot"_s}, {u"path"_s, nowhere}});
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(false));
    // The error has to name the path, so that a driver can tell which picture was not written.
    QVERIFY(answer.value(u"error"_s).toString().contains(nowhere));
}

void TestDriverBridge::quit_answers_then_quits_with_status_0()
{
    // The answer must be sent before the run ends, or the driver would see only a closed
    // connection. The status may follow a little later, hence the retry below.
    QCOMPARE(ask(R"({"cmd":"quit"})"), QJsonObject({{u"ok"_s, true}}));
    QTRY_COMPARE(_quits, QList<int>{0});
}

void TestDriverBridge::bad_requests_get_errors_and_the_connection_stays_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error");
    QTest::newRow("not JSON") << QByteArray("hello") << u"malformed request"_s;
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe{") << u"malformed request"_s;
    QTest::newRow("not an object") << QByteArray("[1,2]") << u"not a JSON object"_s;
    // An empty line gets an answer too. If it were skipped, a driver that counts one answer for
    // each line would fall out of step.
    QTest::newRow("empty line") << QByteArray("") << u"empty request"_s;
    QTest::newRow("no cmd") << QByteArray("{}") << u"\"cmd\""_s;
    QTest::newRow("cmd not a text") << QByteArray(R"({"cmd":5})") << u"\"cmd\""_s;
    QTest::newRow("unknown request") << QByteArray(R"({"cmd":"fly"})") << u"unknown request: fly"_s;
    QTest::newRow("no name") << QByteArray(R"({"cmd":"click"})") << u"\"name\""_s;
    QTest::newRow("find without name") << QByteArray(R"({"cmd":"find"})") << u"\"name\""_s;
    QTest::newRow("missing element") << QByteArray(R"({"cmd":"click","name":"Nowhere"})")
                                     << u"no element named Nowhere"_s;
    // Unlike find, which describes a hidden element, a tap on one is refused, and with another
    // error than for a name that does not exist.
    QTest::newRow("hidden element") << QByteArray(R"({"cmd":"tap","name":"Hidden","x":1,"y":1})")
                                    << u"element not visible: Hidden"_s;
    // The text "1" is not turned into a number; the error names the field that has the wrong type.
    QTest::newRow("x not a number") << QByteArray(R"({"cmd":"tap","name":"Pad","x":"1","y":2})")
                                    << u"\"x\""_s;
    QTest::newRow("no y") << QByteArray(R"({"cmd":"tap","name":"Pad","x":1})") << u"\"y\""_s;
    QTest::newRow("negative ms") << QByteArray(R"({"cmd":"drag","name":"Pad","dy":10,"ms":-1})")
                                 << u"\"ms\""_s;
    QTest::newRow("no dy") << QByteArray(R"({"cmd":"drag","name":"Pad"})") << u"\"dy\""_s;
    QTest::newRow("drag of a missing element")
        << QByteArray(R"({"cmd":"drag","name":"Nowhere","dy":5})") << u"no element named Nowhere"_s;
    QTest::newRow("no text") << QByteArray(R"({"cmd":"type","name":"Field"})") << u"\"text\""_s;
    QTest::newRow("unknown key") << QByteArray(R"({"cmd":"key","name":"Field","key":"NoSuchKey"})")
                                 << u"unknown key: NoSuchKey"_s;
    // In Qt's key sequence text a comma separates two key presses, and a key request takes just
    // one.
    QTest::newRow("two keys") << QByteArray(R"({"cmd":"key","name":"Field","key":"A, B"})")
                              << u"unknown key"_s;
    QTest::newRow("wait for nothing") << QByteArray(R"({"cmd":"wait","timeout_ms":5})") << u"either"_s;
    QTest::newRow("wait for both") << QByteArray(R"({"cmd":"wait","screen":"a","name":"b"})") << u"either"_s;
    // A valid JSON number, yet far beyond what an integer can hold, so it has to be refused before
    // it is converted.
    QTest::newRow("endless wait") << QByteArray(R"({"cmd":"wait","screen":"a","timeout_ms":1e300})")
                                  << u"\"timeout_ms\""_s;
    QTest::newRow("prefix not a text") << QByteArray(R"({"cmd":"list","prefix":3})") << u"\"prefix\""_s;
    QTest::newRow("shot without path") << QByteArray(R"({"cmd":"shot"})") << u"\"path\""_s;
}

void TestDriverBridge::bad_requests_get_errors_and_the_connection_stays()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    const QJsonObject answer = ask(line);
    QCOMPARE(answer.value(u"ok"_s), QJsonValue(false));
    // Each row gives only a part of the error text, so wording may change around it. On failure
    // the whole text is printed.
    QVERIFY2(answer.value(u"error"_s).toString().contains(error),
             qPrintable(answer.value(u"error"_s).toString()));
    QCOMPARE(ask(R"({"cmd":"screen"})").value(u"ok"_s), QJsonValue(true));
}

void TestDriverBridge::an_overlong_line_is_refused_and_the_next_served()
{
    // The line goes over the limit by 4096 bytes. It must give one error for the whole line, with
    // its remainder dropped up to the line break; otherwise leftover letters would be read as a
    // request of their own.
    _client->write(QByteArray(DriverBridge::MAX_LINE + 4096, 'a') + "\n" + R"({"cmd":"screen"})" + "\n");
    QCOMPARE(answer_on(*_client), QJsonObject({{u"ok"_s, false}, {u"error"_s, u"request too long"_s}}));
    QCOMPARE(answer_on(*_client).value(u"screen"_s).toString(), u"probe"_s);
}

void TestDriverBridge::pipelined_requests_are_answered_in_order()
{
    // Three requests in one write. The bad one in the middle must get its error in its own place,
    // and it ends in a carriage return and line feed, which has to work like a plain line feed.
    _client->write(R"({"cmd":"find","name":"Go"})"
                   "\n"
                   R"({"cmd":"bogus"})"
                   "\r\n"
                   R"({"cmd":"screen"})"
                   "\n");
    QCOMPARE(answer_on(*_client).value(u"text"_s).toString(), u"Go"_s);
    QCOMPARE(answer_on(*_client).value(u"error"_s).toString(), u"unknown request: bogus"_s);
    QCOMPARE(answer_on(*_client).value(u"screen"_s).toString(), u"probe"_s);
}

void TestDriverBridge::a_second_client_is_refused_while_one_is_served()
{
    QLocalSocket second;
    QVERIFY(connect_client(second));
    // The second client has sent nothing: the refusal comes by itself, and then the bridge closes
    // the connection.
    const QJsonObject refused = answer_on(second);
    QCOMPARE(refused.value(u"ok"_s), QJsonValue(false));
    QVERIFY(refused.value(u"error"_s).toString().contains(u"another driver"_s));
    QTRY_COMPARE(second.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(ask(R"({"cmd":"screen"})").value(u"ok"_s), QJsonValue(true));

    // Once the first has gone, the next is served.
    _client->disconnectFromServer();
    // The bridge learns of the disconnection only when the event loop turns. A third client that
    // came before that would be refused like the second.
    QTRY_VERIFY(!_bridge->has_client());
    QLocalSocket third;
    QVERIFY(connect_client(third));
    third.write(R"({"cmd":"screen"})"
                "\n");
    QCOMPARE(answer_on(third).value(u"screen"_s).toString(), u"probe"_s);
}

void TestDriverBridge::socket_is_owner_only_and_replaces_a_stale_one()
{
    // A socket file that a run which ended without closing it left behind.
    const QString path = _dir.filePath(u"stale.sock"_s);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Cuts the path to the room in sun_path and always ends it with a zero byte. If a long path
    // were cut, the socket would appear under another name and the check for its existence below
    // would fail.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    // Binding creates the socket file, and closing the descriptor does not remove it. The file is
    // left with nobody listening behind it.
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));

    // A second bridge on the same services; the one from start() goes on listening on its own
    // path.
    DriverBridge bridge(**_s, [](int) {});
    QCOMPARE(bridge.listen(path), QString());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // No permission bit for group or others may be set, so other users cannot connect and work the
    // game.
    QCOMPARE(QFileInfo(path).permissions() & others, QFile::Permissions());
    QLocalSocket client;
    client.connectToServer(path);
    QVERIFY(client.waitForConnected(5000));
    client.write(R"({"cmd":"screen"})"
                 "\n");
    QCOMPARE(answer_on(client).value(u"screen"_s).toString(), u"probe"_s);
}

void TestDriverBridge::a_path_holding_a_file_is_kept_and_ends_the_run()
{
    const QString path = _dir.filePath(u"notes.txt"_s);
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("keep me");
    notes.close();
    TestServices::Setup setup;
    setup.developer = LaunchOptions::parse({u"--e2e"_s, u"--driver="_s + path});
    TestServices s(std::move(setup));
    QList<int> quits;
    const std::unique_ptr<DriverBridge> bridge =
        DriverBridge::start(*s, [&](int status) { quits.append(status); });
    // Only a leftover socket may be replaced. For an ordinary file no bridge is returned, the run
    // is asked to end with status 1 and the file keeps its contents.
    QVERIFY(!bridge);
    QTRY_COMPARE(quits, QList<int>{1});
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("keep me"));
}

void TestDriverBridge::bridge_is_asked_for_only_in_driver_modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("debug_build");
    QTest::addColumn<QString>("path");
    QTest::newRow("e2e") << QStringList{u"--e2e"_s, u"--driver=/tmp/z.sock"_s} << true << u"/tmp/z.sock"_s;
    QTest::newRow("all_stages") << QStringList{u"--all_stages"_s, u"--driver=/tmp/z.sock"_s} << true
                                << u"/tmp/z.sock"_s;
    QTest::newRow("online_test") << QStringList{u"--online_test"_s, u"--driver=/tmp/z.sock"_s} << true
                                 << u"/tmp/z.sock"_s;
    // A preview is a developer mode too, but not one that a driver works, so its socket path is
    // ignored.
    QTest::newRow("preview") << QStringList{u"--screen=settings"_s, u"--driver=/tmp/z.sock"_s} << true
                             << QString();
    QTest::newRow("no mode") << QStringList{u"--driver=/tmp/z.sock"_s} << true << QString();
    QTest::newRow("no socket") << QStringList{u"--e2e"_s} << true << QString();
    QTest::newRow("release build") << QStringList{u"--e2e"_s, u"--driver=/tmp/z.sock"_s} << false
                                   << QString();
}

void TestDriverBridge::bridge_is_asked_for_only_in_driver_modes()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, debug_build);
    QFETCH(QString, path);
    TestServices::Setup setup;
    // read() expects the program name in front, so it is added to the row's options. Only the path
    // is asked for, so no socket is opened at /tmp.
    setup.developer = LaunchOptions::read(QStringList{u"zentorra"_s} + arguments, debug_build).developer;
    TestServices s(std::move(setup));
    QCOMPARE(DriverBridge::asked_path(*s), path);
}

QTEST_MAIN(TestDriverBridge)
#include "test_driver_bridge.moc"
