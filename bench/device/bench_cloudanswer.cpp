// A cloud login whose answer is 200 MB (the login's own answer or the gateway list after it,
// announced with its length or not), against the same login with the cloud's usual answers, on
// the tests' own cloud. Counters: max_gap_ms = the longest gap of a 20 ms timer ticking beside the
// login, goal under 100; grown_mb = the most memory the process held at a tick beyond what it held
// before the login, goal under 50.
#include "cloudfixture.h"
#include "cloudserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int TickerInterval = 20;
constexpr int WaitMs = 60000;
constexpr qint64 HugeAnswer = 200LL * 1000 * 1000;

CloudServer* server = nullptr;

// The memory the process holds now (its resident set), in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The longest gap between the ticks of a 20 ms timer, and the most memory held at a tick.
class Ticker {
public:
    Ticker()
        : m_startBytes(residentBytes())
        , m_mostBytes(m_startBytes)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TickerInterval);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_maxGap = qMax(m_maxGap, m_clock.restart());
            m_mostBytes = qMax(m_mostBytes, residentBytes());
        });
        m_clock.start();
        m_timer.start();
    }
    double maxGapMs() const { return double(qMax(m_maxGap, m_clock.elapsed())); }
    double grownMb() const { return double(qMax(m_mostBytes, residentBytes()) - m_startBytes) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_maxGap = 0;
    const qint64 m_startBytes;
    qint64 m_mostBytes;
};

// One login through the cloud controller until it has its result.
void login(benchmark::State& state)
{
    cloudfixture::CloudFixture fixture(server->address(), server->certificateAuthority());
    CloudController* cloud = fixture.controller.get();
    QEventLoop ended;
    QObject::connect(cloud, &CloudController::loginResult, &ended, [&ended] { ended.exit(0); });
    QObject::connect(cloud, &CloudController::failToRetrieveGateways, &ended, [&ended] { ended.exit(0); });
    QTimer::singleShot(WaitMs, &ended, [&ended] { ended.exit(1); });
    const Ticker ticker;
    QElapsedTimer clock;
    clock.start();
    cloud->login(QStringLiteral("anna@example.com"), QStringLiteral("Geheim-42!"), false);
    if (ended.exec() != 0)
        state.SkipWithError("the login did not end");
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    // The worst of the iterations.
    state.counters["max_gap_ms"] = qMax(double(state.counters["max_gap_ms"]), ticker.maxGapMs());
    state.counters["grown_mb"] = qMax(double(state.counters["grown_mb"]), ticker.grownMb());
    cloud->logout();
}

void hugeAnswer(benchmark::State& state)
{
    const QString endpoint = state.range(0) == 0 ? QStringLiteral("login") : QStringLiteral("gateways");
    for (auto _ : state) {
        server->reset();
        server->script(endpoint, {{"size", HugeAnswer}, {"length", state.range(1) != 0}, {"body", "[{\"name\":\"Halle 3\"},"}});
        login(state);
    }
}

void usualAnswer(benchmark::State& state)
{
    for (auto _ : state) {
        server->reset();
        login(state);
    }
}

BENCHMARK(hugeAnswer)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"gateways", "announced"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(usualAnswer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The fixture's settings store lies in a folder of this run, not in the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QGuiApplication application(argc, argv);
    CloudServer cloud;
    if (!cloud.start()) {
        qCritical().noquote() << "The test cloud does not start:" << cloud.errorString();
        return 1;
    }
    server = &cloud;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
