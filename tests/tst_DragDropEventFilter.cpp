#include <KQt/Ui/DragDropEventFilter.h>
#include <KQt/Ui/IDragDropEventFilterObserver.h>

#include "support/AllEventTypes.h"
#include "support/EventRecorder.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QtTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <type_traits>

using Kestrel::Gui::DragDropEventFilter;
using Kestrel::Gui::IDragDropEventFilterObserver;

namespace {

static_assert(std::is_abstract_v<IDragDropEventFilterObserver>);
static_assert(std::has_virtual_destructor_v<IDragDropEventFilterObserver>);
static_assert(std::is_copy_assignable_v<IDragDropEventFilterObserver>);
static_assert(std::is_same_v<decltype(&IDragDropEventFilterObserver::CanDropUrl),
                             bool (IDragDropEventFilterObserver::*)(const std::string&)>);
static_assert(std::is_same_v<decltype(&IDragDropEventFilterObserver::DropUrl),
                             void (IDragDropEventFilterObserver::*)(const std::string&)>);

using Calls = QStringList;

/// Writes its calls down as "<name>?<url>" and "<name>!<path>"; several may share a list.
class Observer : public IDragDropEventFilterObserver
{
public:
    Observer(QString name, Calls* calls, bool answer = false)
        : m_name(std::move(name))
        , m_calls(calls)
        , m_answer(answer)
    {
    }

    bool CanDropUrl(const std::string& url) override
    {
        *m_calls << m_name + QLatin1Char('?') + QString::fromStdString(url);
        if (during)
            during();
        return m_answer;
    }
    void DropUrl(const std::string& path) override
    {
        *m_calls << m_name + QLatin1Char('!') + QString::fromStdString(path);
        if (during)
            during();
    }

    std::function<void()> during;

private:
    QString m_name;
    Calls* m_calls;
    bool m_answer;
};

/// Answers with a filter function of its own and notes what that is asked.
class Watched : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        asked << qMakePair(watched, event->type());
        return answer;
    }

    bool answer = false;
    QList<QPair<QObject*, QEvent::Type>> asked;
};

std::unique_ptr<QMimeData> urls(const QStringList& texts)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> list;
    for (const QString& text : texts)
        list << QUrl(text);
    data->setUrls(list);
    return data;
}

std::unique_ptr<QMimeData> plainText()
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("file:///looks/like/a/url"));
    return data;
}

/// A drag that proposes to move; its action is another before anybody has decided.
std::unique_ptr<QDropEvent> makeEvent(QEvent::Type type, const QMimeData& data)
{
    const Qt::DropActions actions = Qt::MoveAction | Qt::LinkAction;
    std::unique_ptr<QDropEvent> event;
    if (type == QEvent::DragEnter)
        event = std::make_unique<QDragEnterEvent>(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    else if (type == QEvent::DragMove)
        event = std::make_unique<QDragMoveEvent>(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    else
        event = std::make_unique<QDropEvent>(QPoint(5, 5), actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    event->setDropAction(event->proposedAction() == Qt::LinkAction ? Qt::MoveAction : Qt::LinkAction);
    event->ignore();
    return event;
}

void send(QWidget& target, QEvent::Type type, const QMimeData& data)
{
    if (type == QEvent::DragLeave) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&target, &leave);
    } else {
        QCoreApplication::sendEvent(&target, makeEvent(type, data).get());
    }
}

bool isAccepted(const QDropEvent& event)
{
    return event.isAccepted() && event.dropAction() == event.proposedAction();
}

bool isUntouched(const QDropEvent& event)
{
    return !event.isAccepted() && event.dropAction() != event.proposedAction();
}

Calls calls(std::initializer_list<const char*> texts)
{
    Calls list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

const QString oneFile = QStringLiteral("file:///one");
const QString twoFile = QStringLiteral("file:///two");

} // namespace

class tst_DragDropEventFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void metaObject();
    void endsWithItsParent();
    void observersAreValues();
    void asksUntilOneAccepts_data();
    void asksUntilOneAccepts();
    void refusalLeavesTheEvent_data();
    void refusalLeavesTheEvent();
    void handsOverWholeUrls_data();
    void handsOverWholeUrls();
    void dropsEveryUrlOnEveryObserver();
    void dropsHundredsOfUrls();
    void noUrlsAreTheWatchedObjectsBusiness_data();
    void noUrlsAreTheWatchedObjectsBusiness();
    void urlsAreJudgedByTheFormat();
    void consumesLeaving();
    void otherEventsAreTheWatchedObjectsBusiness();
    void widgetNeedsNoCode();
    void textDragIsRefusedByAPlainWidget();
    void observersAreInstalledOnce();
    void observersMayRemoveThemselves();
    void observersMayRemoveOthers();
    void observersMayInstallOthers();
    void removedWhileADragIsJudged();
    void observersMayDeleteTheFilter();
    void observersMayDeleteTheDropZone();
};

void tst_DragDropEventFilter::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_DragDropEventFilter::metaObject()
{
    const QMetaObject& meta = DragDropEventFilter::staticMetaObject;
    QCOMPARE(meta.className(), "Kestrel::Gui::DragDropEventFilter");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    QCOMPARE(meta.methodCount(), meta.methodOffset());
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

void tst_DragDropEventFilter::endsWithItsParent()
{
    auto parent = std::make_unique<QObject>();
    const QPointer<DragDropEventFilter> filter = new DragDropEventFilter(parent.get());
    QCOMPARE(filter->parent(), parent.get());
    parent.reset();
    QVERIFY(!filter);
    QVERIFY(!DragDropEventFilter().parent());
}

void tst_DragDropEventFilter::observersAreValues()
{
    Calls log;
    bool gone = false;
    struct Mortal : Observer
    {
        Mortal(Calls* log, bool* gone)
            : Observer(QStringLiteral("m"), log)
            , m_gone(gone)
        {
        }
        ~Mortal() override { *m_gone = true; }
        bool* m_gone;
    };
    std::unique_ptr<IDragDropEventFilterObserver> observer = std::make_unique<Mortal>(&log, &gone);
    observer.reset(); // by the interface's destructor
    QVERIFY(gone);

    const Observer original(QStringLiteral("o"), &log, true);
    Observer copy = original;
    Observer assigned(QStringLiteral("a"), &log);
    assigned = original;
    QVERIFY(copy.CanDropUrl("x"));
    assigned.DropUrl("y");
    QCOMPARE(log, calls({"o?x", "o!y"}));
}

void tst_DragDropEventFilter::asksUntilOneAccepts_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<Calls>("expected");
    for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove}) {
        const char* const name = type == QEvent::DragEnter ? "enter" : "move";
        QTest::addRow("%s, the first accepts", name) << type << true << false << calls({"1?file:///one"});
        QTest::addRow("%s, the second accepts", name)
            << type << false << true << calls({"1?file:///one", "2?file:///one"});
        QTest::addRow("%s, none accepts", name)
            << type << false << false << calls({"1?file:///one", "2?file:///one", "1?file:///two", "2?file:///two"});
    }
}

void tst_DragDropEventFilter::asksUntilOneAccepts()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(Calls, expected);
    Calls log;
    Observer one(QStringLiteral("1"), &log, first);
    Observer two(QStringLiteral("2"), &log, second);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);

    Watched watched;
    watched.answer = true;
    const auto data = urls({oneFile, twoFile});
    const auto event = makeEvent(type, *data);
    const bool accepted = first || second;
    // An accepted drag goes on to the widget; a refused one gets the watched object's own answer.
    QCOMPARE(filter.eventFilter(&watched, event.get()), !accepted);
    QCOMPARE(log, expected);
    QCOMPARE(isAccepted(*event), accepted);
    QCOMPARE(watched.asked.isEmpty(), accepted);
}

void tst_DragDropEventFilter::refusalLeavesTheEvent_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<bool>("answer");
    QTest::newRow("enter, passed on") << QEvent::DragEnter << false;
    QTest::newRow("enter, consumed") << QEvent::DragEnter << true;
    QTest::newRow("move, passed on") << QEvent::DragMove << false;
    QTest::newRow("move, consumed") << QEvent::DragMove << true;
}

void tst_DragDropEventFilter::refusalLeavesTheEvent()
{
    QFETCH(QEvent::Type, type);
    QFETCH(bool, answer);
    Calls log;
    Observer observer(QStringLiteral("1"), &log, false);
    for (const bool installed : {true, false}) {
        DragDropEventFilter filter;
        if (installed)
            filter.InstallDragDropObserver(&observer);
        Watched watched;
        watched.answer = answer;
        const auto data = urls({oneFile});
        const auto event = makeEvent(type, *data);
        QCOMPARE(filter.eventFilter(&watched, event.get()), answer);
        QVERIFY(isUntouched(*event));
        QCOMPARE(watched.asked.size(), 1);
        QCOMPARE(watched.asked.first(), qMakePair(static_cast<QObject*>(&watched), type));

        event->accept(); // by another filter before
        filter.eventFilter(&watched, event.get());
        QVERIFY(event->isAccepted());
    }
}

void tst_DragDropEventFilter::handsOverWholeUrls_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QByteArray>("dropped");
    const auto row = [](const char* name, const char* encoded, const char* asked, const char* dropped) {
        QTest::newRow(name) << QByteArray(encoded) << QByteArray(asked) << QByteArray(dropped);
    };
    row("file", "file:///dir/file.png", "file:///dir/file.png", "/dir/file.png");
    row("blank", "file:///a%20b", "file:///a b", "/a b");
    row("umlaut", "file:///%C3%A4.png", "file:///\xC3\xA4.png", "/\xC3\xA4.png");
    row("outside the basic plane", "file:///%F0%9F%8E%AC", "file:///\xF0\x9F\x8E\xAC", "/\xF0\x9F\x8E\xAC");
    row("remote", "https://example.org/a?b=c#d", "https://example.org/a?b=c#d", "");
    row("password", "ftp://me:secret@example.org/x", "ftp://me:secret@example.org/x", "");
    row("no path", "mailto:somebody@example.org", "mailto:somebody@example.org", "");
    row("broken", "http://[broken", "", "");
    row("relative", "just/a/path", "just/a/path", "");
}

void tst_DragDropEventFilter::handsOverWholeUrls()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, asked);
    QFETCH(QByteArray, dropped);

    struct Listener : IDragDropEventFilterObserver
    {
        bool CanDropUrl(const std::string& url) override
        {
            asked << QByteArray::fromStdString(url);
            return false;
        }
        void DropUrl(const std::string& path) override { dropped << QByteArray::fromStdString(path); }
        QList<QByteArray> asked;
        QList<QByteArray> dropped;
    } listener;
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&listener);
    Watched watched;
    QMimeData data;
    data.setUrls({QUrl::fromEncoded(encoded)});
    filter.eventFilter(&watched, makeEvent(QEvent::DragEnter, data).get());
    filter.eventFilter(&watched, makeEvent(QEvent::Drop, data).get());
    QCOMPARE(listener.asked, QList<QByteArray>({asked}));
    QCOMPARE(listener.dropped, QList<QByteArray>({dropped}));
}

void tst_DragDropEventFilter::dropsEveryUrlOnEveryObserver()
{
    // Nobody is asked whether the URL is welcome: that was settled when the drag came in.
    Calls log;
    Observer one(QStringLiteral("1"), &log, true);
    Observer two(QStringLiteral("2"), &log, false);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    Watched watched;
    watched.answer = true;
    const auto data = urls({oneFile, QStringLiteral("http://example.org"), twoFile});
    const auto event = makeEvent(QEvent::Drop, *data);
    QVERIFY(!filter.eventFilter(&watched, event.get()));
    QCOMPARE(log, calls({"1!/one", "2!/one", "1!", "2!", "1!/two", "2!/two"}));
    QVERIFY(isAccepted(*event));
    QVERIFY(watched.asked.isEmpty());

    const DragDropEventFilter nobody;
    const auto unheard = makeEvent(QEvent::Drop, *data);
    QVERIFY(!DragDropEventFilter().eventFilter(&watched, unheard.get()));
    QVERIFY(isAccepted(*unheard));
}

void tst_DragDropEventFilter::dropsHundredsOfUrls()
{
    constexpr int count = 700;
    Calls log;
    Observer one(QStringLiteral("1"), &log);
    Observer two(QStringLiteral("2"), &log);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    QStringList texts;
    Calls asked;
    Calls dropped;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/folder/%1.png").arg(i);
        texts << QStringLiteral("file://") + path;
        asked << QStringLiteral("1?") + texts.last() << QStringLiteral("2?") + texts.last();
        dropped << QStringLiteral("1!") + path << QStringLiteral("2!") + path;
    }
    Watched watched;
    const auto data = urls(texts);
    filter.eventFilter(&watched, makeEvent(QEvent::DragMove, *data).get());
    QCOMPARE(log, asked);
    log.clear();
    filter.eventFilter(&watched, makeEvent(QEvent::Drop, *data).get());
    QCOMPARE(log, dropped);
}

void tst_DragDropEventFilter::noUrlsAreTheWatchedObjectsBusiness_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::newRow("enter") << QEvent::DragEnter;
    QTest::newRow("move") << QEvent::DragMove;
    QTest::newRow("drop") << QEvent::Drop;
}

void tst_DragDropEventFilter::noUrlsAreTheWatchedObjectsBusiness()
{
    QFETCH(QEvent::Type, type);
    Calls log;
    Observer observer(QStringLiteral("1"), &log, true);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&observer);
    const auto data = plainText();
    for (const bool answer : {true, false}) {
        Watched watched;
        watched.answer = answer;
        const auto event = makeEvent(type, *data);
        QCOMPARE(filter.eventFilter(&watched, event.get()), answer);
        QCOMPARE(watched.asked.size(), 1);
        QCOMPARE(watched.asked.first(), qMakePair(static_cast<QObject*>(&watched), type));
        QVERIFY(isUntouched(*event));
    }
    QVERIFY(log.isEmpty());
}

void tst_DragDropEventFilter::urlsAreJudgedByTheFormat()
{
    // An empty list of URLs is one: the drop is taken although there is nothing to tell.
    Calls log;
    Observer observer(QStringLiteral("1"), &log, true);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&observer);
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), QByteArray());
    QVERIFY(data.hasUrls() && data.urls().isEmpty());
    Watched watched;
    const auto enter = makeEvent(QEvent::DragEnter, data);
    QVERIFY(!filter.eventFilter(&watched, enter.get()));
    QVERIFY(isUntouched(*enter));
    QCOMPARE(watched.asked.size(), 1);
    const auto drop = makeEvent(QEvent::Drop, data);
    QVERIFY(!filter.eventFilter(&watched, drop.get()));
    QVERIFY(isAccepted(*drop));
    QCOMPARE(watched.asked.size(), 1);
    QVERIFY(log.isEmpty());
}

void tst_DragDropEventFilter::consumesLeaving()
{
    DragDropEventFilter filter;
    Watched watched;
    QDragLeaveEvent leave;
    QVERIFY(filter.eventFilter(&watched, &leave));
    QVERIFY(watched.asked.isEmpty());
}

void tst_DragDropEventFilter::otherEventsAreTheWatchedObjectsBusiness()
{
    // Not the base class's, which would always answer no: a widget with a filter function keeps the last word.
    DragDropEventFilter filter;
    for (const QEvent::Type type :
         allEventTypesBut({QEvent::DragEnter, QEvent::DragMove, QEvent::DragLeave, QEvent::Drop})) {
        for (const bool answer : {true, false}) {
            Watched watched;
            watched.answer = answer;
            QEvent event(type);
            QCOMPARE(filter.eventFilter(&watched, &event), answer);
            QCOMPARE(watched.asked.size(), 1);
            QCOMPARE(watched.asked.first(), qMakePair(static_cast<QObject*>(&watched), type));
        }
        QObject plain;
        QEvent event(type);
        QVERIFY(!filter.eventFilter(&plain, &event));
    }
}

void tst_DragDropEventFilter::widgetNeedsNoCode()
{
    Calls log;
    Observer observer(QStringLiteral("1"), &log, true);
    EventRecorder target;
    target.setAcceptDrops(true);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&observer);
    target.installEventFilter(&filter);
    const auto data = urls({oneFile});
    for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop})
        send(target, type, *data);
    QCOMPARE(log, calls({"1?file:///one", "1?file:///one", "1!/one"}));
    // What the filter has answered still reaches the widget, a leaving does not.
    QCOMPARE(target.count(QEvent::DragEnter), 1);
    QCOMPARE(target.count(QEvent::DragMove), 1);
    QCOMPARE(target.count(QEvent::Drop), 1);
    send(target, QEvent::DragEnter, *data);
    send(target, QEvent::DragLeave, *data);
    QCOMPARE(target.count(QEvent::DragLeave), 0);

    target.removeEventFilter(&filter);
    const auto event = makeEvent(QEvent::DragEnter, *data);
    QCoreApplication::sendEvent(&target, event.get());
    QVERIFY(!event->isAccepted());
}

void tst_DragDropEventFilter::textDragIsRefusedByAPlainWidget()
{
    Calls log;
    Observer observer(QStringLiteral("1"), &log, true);
    EventRecorder target;
    target.setAcceptDrops(true);
    DragDropEventFilter filter;
    filter.InstallDragDropObserver(&observer);
    target.installEventFilter(&filter);
    const auto data = plainText();
    const auto event = makeEvent(QEvent::DragEnter, *data);
    QCoreApplication::sendEvent(&target, event.get());
    QVERIFY(!event->isAccepted());
    QCOMPARE(target.count(QEvent::DragEnter), 1);
    QVERIFY(log.isEmpty());
}

void tst_DragDropEventFilter::observersAreInstalledOnce()
{
    Calls log;
    Observer one(QStringLiteral("1"), &log);
    Observer two(QStringLiteral("2"), &log);
    DragDropEventFilter filter;
    const auto data = urls({oneFile});
    Watched watched;
    const auto drop = [&] {
        log.clear();
        filter.eventFilter(&watched, makeEvent(QEvent::Drop, *data).get());
        return log;
    };
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    filter.InstallDragDropObserver(&one);
    QCOMPARE(drop(), calls({"1!/one", "2!/one"}));

    Observer stranger(QStringLiteral("s"), &log);
    filter.RemoveDragDropObserver(&stranger);
    filter.RemoveDragDropObserver(nullptr);
    QCOMPARE(drop(), calls({"1!/one", "2!/one"}));

    filter.RemoveDragDropObserver(&one);
    QCOMPARE(drop(), calls({"2!/one"}));
    filter.InstallDragDropObserver(&one);
    QCOMPARE(drop(), calls({"2!/one", "1!/one"})); // at the end
    filter.InstallDragDropObserver(nullptr);       // nobody to call
    QCOMPARE(drop(), calls({"2!/one", "1!/one"}));
}

void tst_DragDropEventFilter::observersMayRemoveThemselves()
{
    Calls log;
    DragDropEventFilter filter;
    auto one = std::make_unique<Observer>(QStringLiteral("1"), &log);
    Observer two(QStringLiteral("2"), &log);
    Observer three(QStringLiteral("3"), &log);
    for (IDragDropEventFilterObserver* observer :
         std::initializer_list<IDragDropEventFilterObserver*>{one.get(), &two, &three})
        filter.InstallDragDropObserver(observer);
    two.during = [&] { filter.RemoveDragDropObserver(&two); };
    one->during = [&] {
        if (log.size() > 1) {
            filter.RemoveDragDropObserver(one.get());
            log << QStringLiteral("1 ends");
        }
    };
    three.during = [&] {
        if (log.contains(QStringLiteral("1 ends")))
            one.reset();
    };
    Watched watched;
    const auto data = urls({oneFile, twoFile, QStringLiteral("file:///three")});
    filter.eventFilter(&watched, makeEvent(QEvent::Drop, *data).get());
    QCOMPARE(log, calls({"1!/one", "2!/one", "3!/one", "1!/two", "1 ends", "3!/two", "3!/three"}));
}

void tst_DragDropEventFilter::observersMayRemoveOthers()
{
    // Those who stay are called exactly once for each URL; those who went are not called any more, and may be dead.
    Calls log;
    DragDropEventFilter filter;
    auto before = std::make_unique<Observer>(QStringLiteral("b"), &log);
    Observer remover(QStringLiteral("r"), &log);
    auto after = std::make_unique<Observer>(QStringLiteral("a"), &log);
    Observer last(QStringLiteral("l"), &log);
    for (IDragDropEventFilterObserver* observer :
         std::initializer_list<IDragDropEventFilterObserver*>{before.get(), &remover, after.get(), &last})
        filter.InstallDragDropObserver(observer);
    remover.during = [&] {
        filter.RemoveDragDropObserver(before.get());
        filter.RemoveDragDropObserver(after.get());
        before.reset();
        after.reset();
    };
    Watched watched;
    const auto data = urls({oneFile, twoFile});
    filter.eventFilter(&watched, makeEvent(QEvent::Drop, *data).get());
    QCOMPARE(log, calls({"b!/one", "r!/one", "l!/one", "r!/two", "l!/two"}));
}

void tst_DragDropEventFilter::observersMayInstallOthers()
{
    Calls log;
    DragDropEventFilter filter;
    Observer one(QStringLiteral("1"), &log);
    Observer two(QStringLiteral("2"), &log);
    Observer late(QStringLiteral("3"), &log);
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    one.during = [&] {
        filter.InstallDragDropObserver(&late);
        filter.RemoveDragDropObserver(&one); // goes behind the others, and is not called twice for it
        filter.InstallDragDropObserver(&one);
    };
    Watched watched;
    const auto data = urls({oneFile, twoFile});
    filter.eventFilter(&watched, makeEvent(QEvent::Drop, *data).get());
    QCOMPARE(log, calls({"1!/one", "2!/one", "2!/two", "3!/two", "1!/two"}));
}

void tst_DragDropEventFilter::removedWhileADragIsJudged()
{
    Calls log;
    DragDropEventFilter filter;
    Observer one(QStringLiteral("1"), &log, false);
    auto two = std::make_unique<Observer>(QStringLiteral("2"), &log, true);
    Observer three(QStringLiteral("3"), &log, true);
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(two.get());
    filter.InstallDragDropObserver(&three);
    one.during = [&] {
        filter.RemoveDragDropObserver(&one);
        filter.RemoveDragDropObserver(two.get());
        two.reset();
    };
    Watched watched;
    const auto data = urls({oneFile});
    const auto event = makeEvent(QEvent::DragEnter, *data);
    filter.eventFilter(&watched, event.get());
    QCOMPARE(log, calls({"1?file:///one", "3?file:///one"}));
    QVERIFY(isAccepted(*event));
}

void tst_DragDropEventFilter::observersMayDeleteTheFilter()
{
    for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}) {
        Calls log;
        QPointer<DragDropEventFilter> filter = new DragDropEventFilter;
        Observer one(QStringLiteral("1"), &log, false);
        Observer two(QStringLiteral("2"), &log, true);
        filter->InstallDragDropObserver(&one);
        filter->InstallDragDropObserver(&two);
        one.during = [&] { delete filter; };
        Watched watched;
        const auto data = urls({oneFile, twoFile});
        const auto event = makeEvent(type, *data);
        QVERIFY(!filter->eventFilter(&watched, event.get()));
        QVERIFY(!filter);
        QCOMPARE(log.size(), 1);
        QCOMPARE(isAccepted(*event), type == QEvent::Drop);
        QCOMPARE(watched.asked.size(), type == QEvent::Drop ? 0 : 1);
    }
}

void tst_DragDropEventFilter::observersMayDeleteTheDropZone()
{
    // A zone "drop files here" makes way for what is made of the files. Its filter is its child.
    Calls log;
    auto* zone = new QWidget;
    zone->setAcceptDrops(true);
    const QPointer<DragDropEventFilter> filter = new DragDropEventFilter(zone);
    zone->installEventFilter(filter);
    Observer observer(QStringLiteral("1"), &log, true);
    filter->InstallDragDropObserver(&observer);
    const auto data = urls({oneFile, twoFile});
    send(*zone, QEvent::DragEnter, *data);
    log.clear();
    observer.during = [&] { delete zone; };
    send(*zone, QEvent::Drop, *data);
    QVERIFY(!filter);
    QCOMPARE(log, calls({"1!/one"}));

    // The filter of another object goes on without the zone; nothing is asked of it any more.
    for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}) {
        for (const bool answer : {true, false}) {
            auto* watched = new Watched;
            DragDropEventFilter survivor;
            Observer killer(QStringLiteral("k"), &log, answer);
            survivor.InstallDragDropObserver(&killer);
            killer.during = [&] {
                delete watched;
                watched = nullptr;
            };
            QVERIFY(survivor.eventFilter(watched, makeEvent(type, *data).get()));
            QVERIFY(!watched);
        }
    }
}

QTEST_MAIN(tst_DragDropEventFilter)
#include "tst_DragDropEventFilter.moc"
