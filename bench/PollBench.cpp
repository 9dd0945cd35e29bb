// Parsing speed of a LIST VAR reply, and the round trip of one LIST VAR poll on a persistent
// connection to a real upsd: Orvik's client beside NUT's own C client library.
#include "AsyncTest.h"
#include "core/Log.h"
#include "nut/NUTClient.h"
#include "UpsdFixture.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <upsclient.h>
#include <vector>

namespace {

// Runs three benchmarks and then prints a table comparing the two clients. main starts one upsd,
// publishes it through this pointer and hands control to the benchmark library, which calls the
// registered functions. Each poll function opens one connection, times its requests one by one and
// leaves a median in a file-level array. main reads those arrays once the run is over, so the
// pointer must be set before the run and the table printed after it.
UpsdFixture* upsd = nullptr;
// Index 0 is the plain connection, 1 the TLS one. A slot stays 0 when its benchmark is filtered
// out or cannot connect, and the table then shows 0.000.
double orvikMedianMs[2] = {0, 0};
double upsclientMedianMs[2] = {0, 0};

// A reply as a USB UPS driver typically fills it: about fifty variables.
QString realisticListVarReply()
{
    const char* variables[][2] = {
        {"battery.charge", "100"},
        {"battery.charge.low", "10"},
        {"battery.charge.warning", "50"},
        {"battery.date", "2001/09/25"},
        {"battery.mfr.date", "2022/03/14"},
        {"battery.runtime", "2874"},
        {"battery.runtime.low", "120"},
        {"battery.temperature", "29.2"},
        {"battery.type", "PbAc"},
        {"battery.voltage", "27.3"},
        {"battery.voltage.nominal", "24.0"},
        {"device.mfr", "Acme Power"},
        {"device.model", "Smart-UPS 1500 RM"},
        {"device.serial", "AS1234567890"},
        {"device.type", "ups"},
        {"driver.name", "usbhid-ups"},
        {"driver.parameter.pollfreq", "30"},
        {"driver.parameter.pollinterval", "2"},
        {"driver.parameter.port", "auto"},
        {"driver.parameter.synchronous", "auto"},
        {"driver.version", "2.8.0"},
        {"driver.version.data", "APC HID 0.98"},
        {"driver.version.internal", "0.47"},
        {"input.frequency", "50.0"},
        {"input.sensitivity", "medium"},
        {"input.transfer.high", "266"},
        {"input.transfer.low", "180"},
        {"input.voltage", "231.8"},
        {"input.voltage.nominal", "230"},
        {"output.current", "1.4"},
        {"output.frequency", "50.0"},
        {"output.voltage", "230.4"},
        {"output.voltage.nominal", "230"},
        {"ups.beeper.status", "enabled"},
        {"ups.delay.shutdown", "20"},
        {"ups.delay.start", "30"},
        {"ups.firmware", "UPS 09.3 / ID=18"},
        {"ups.firmware.aux", "9.3"},
        {"ups.load", "23"},
        {"ups.mfr", "Acme Power"},
        {"ups.mfr.date", "2021/11/02"},
        {"ups.model", "Smart-UPS 1500 RM"},
        {"ups.power", "310.5"},
        {"ups.power.nominal", "1500"},
        {"ups.productid", "0003"},
        {"ups.realpower", "280"},
        {"ups.realpower.nominal", "1000"},
        {"ups.serial", "AS1234567890"},
        {"ups.status", "OL CHRG"},
        {"ups.temperature", "31.5"},
        {"ups.test.result", "Done and passed"},
        {"ups.timer.reboot", "-1"},
        {"ups.timer.shutdown", "-1"},
        {"ups.vendorid", "051d"},
    };
    // Each pair becomes one line, such as VAR rack battery.charge "100", between the BEGIN and END
    // lines. The values go in unescaped, which holds as long as none contains a double quote or a
    // backslash.
    QString reply = QStringLiteral("BEGIN LIST VAR rack\n");
    for (const auto& [name, value] : variables) {
        reply += QStringLiteral("VAR rack %1 \"%2\"\n").arg(QLatin1String(name), QLatin1String(value));
    }
    return reply + QStringLiteral("END LIST VAR rack\n");
}

// Takes its own copy, so sorting leaves the caller's samples in order. With an even count it picks
// the upper of the two middle values: for 300 samples, index 150, the 151st smallest. No samples
// give 0.
double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

void parseListVarReply(benchmark::State& state)
{
    // Built once, outside the loop, so assembling the text is not timed.
    const QString reply = realisticListVarReply();
    for (auto _ : state) {
        // Parsing, building the status and reading the current time all count towards each
        // iteration.
        UPSStatus status = UPSStatus::fromVariables(NutProtocol::parseVariableLines(reply), QStringLiteral("rack"),
                                                    QDateTime::currentDateTimeUtc());
        // Keeps the compiler from dropping the work because its result is unused.
        benchmark::DoNotOptimize(status);
    }
    // Throughput is counted in UTF-8 bytes, the size on the wire, not in QString's 16-bit units.
    state.SetBytesProcessed(int64_t(state.iterations()) * reply.toUtf8().size());
}

// Argument 1: over TLS (STARTTLS, the certificate verified by the demo CA).
void orvikListVarPoll(benchmark::State& state)
{
    const bool tls = state.range(0) == 1;
    NUTClient client(upsd->host(), upsd->port(), upsd->upsName());
    if (tls) {
        TlsPolicy policy;
        policy.mode = TlsMode::Required;
        policy.caFile = upsd->caFile();
        client.setTlsPolicy(policy);
    }
    // Connecting, with any TLS handshake, happens before the timed loop, so the samples hold
    // requests only. The TLS policy has to be set before this.
    if (!awaitTask(client.connectWithTimeout()).value) {
        state.SkipWithError("could not connect to upsd");
        return;
    }
    std::vector<double> samples;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const auto table = awaitTask(client.listVariables());
        // Taken before the result is checked, so the check is not part of the sample. Nanoseconds
        // divided by 1e6 give milliseconds.
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!table.value || table.value->isEmpty()) {
            state.SkipWithError("LIST VAR failed");
            break;
        }
    }
    // The bool serves as the index: false is 0, true is 1.
    orvikMedianMs[tls] = medianMs(samples);
    state.counters["median_ms"] = orvikMedianMs[tls];
    client.disconnect();
}

void upsclientListVarPoll(benchmark::State& state)
{
    const bool tls = state.range(0) == 1;
    UPSCONN_t connection;
    const QByteArray host = upsd->host().toUtf8();
    const QByteArray ups = upsd->upsName().toUtf8();
    // The library's TLS, without certificate checks (it needs an NSS database for those).
    if (upscli_connect(&connection, host.constData(), upsd->port(),
                       UPSCLI_CONN_INET | (tls ? UPSCLI_CONN_REQSSL : 0)) != 0) {
        state.SkipWithError("upscli_connect failed");
        return;
    }
    std::vector<double> samples;
    QElapsedTimer timer;
    // The two words after LIST in the request. The second points into ups, which must outlive the
    // loop.
    const char* query[] = {"VAR", ups.constData()};
    for (auto _ : state) {
        timer.start();
        size_t variables = 0;
        // Starting the list only opens the reply; the loop below has to read it to its end, both
        // to time the whole answer and to leave the connection ready for the next request.
        if (upscli_list_start(&connection, 2, query) == 0) {
            size_t count = 0;
            char** answer = nullptr;
            while (upscli_list_next(&connection, 2, query, &count, &answer) == 1) {
                ++variables;
            }
        }
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (variables == 0) {
            state.SkipWithError("LIST VAR failed");
            break;
        }
    }
    upsclientMedianMs[tls] = medianMs(samples);
    state.counters["median_ms"] = upsclientMedianMs[tls];
    upscli_disconnect(&connection);
}

} // namespace

BENCHMARK(parseListVarReply);
// Arg(0) is plain, Arg(1) TLS. The fixed count gives 300 samples per median; otherwise the library
// would pick the count itself through trial runs, each overwriting the stored median.
BENCHMARK(orvikListVarPoll)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(upsclientListVarPoll)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {});
    UpsdFixture server(QStringLiteral("good")); // plain clients are served as well
    if (!server.isRunning()) {
        std::fprintf(stderr, "orvik-bench: %s\n", qPrintable(server.error()));
        return 1;
    }
    // The fixture lives on main's stack, so the pointer is good for the whole benchmark run.
    upsd = &server;
    // Must come before the first upscli_connect, as it sets up the library's TLS; upscli_cleanup
    // is its counterpart at the end.
    upscli_init(0, nullptr, nullptr, nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nLIST VAR poll, median round trip (ms):   Orvik   libupsclient\n");
    for (const int tls : {0, 1}) {
        std::printf("  %-36s %7.3f %14.3f\n", tls ? "over TLS" : "plain", orvikMedianMs[tls], upsclientMedianMs[tls]);
    }
    upscli_cleanup();
    return 0;
}
