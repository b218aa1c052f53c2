// Making the e-mail of a 30 MiB report, the largest the e-mail service takes, from the request's
// body to the whole message: one Trip record whose title fills it (with spaces, without, or full
// of escaped commas), and many ordinary expense rows of the same size. Each must take a time in
// proportion to its size: seconds at most, never minutes.
#include "MimeMessage.h"
#include "ReportBody.h"
#include "ReportKind.h"
#include "ReportMail.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
constexpr std::size_t kReportBytes = 30 * 1024 * 1024;

// A text of the given size made of the piece repeated.
std::string filled(const std::string &piece, std::size_t size)
{
    std::string text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

std::string tripBody(const std::string &title)
{
    return "data[title:" + title + ",tripDate:May 1 2024,description:Coast]";
}

std::string expenseRows(std::size_t size)
{
    const std::string row = "[trip:Lisbon 2024,expDate:May 1 2024,expDesc:Food and Drink,description:Caf\xC3\xA9 "
                            "on the square&#044; with friends,homeCurrency:CAD,homeAmount:12.35,paidCurrency:EUR,"
                            "amount:10,exchangeRate:1.235]";
    return "data" + filled(row, size);
}

// The e-mail service's work on one request, as EmailService::send does it.
std::size_t makeMail(const std::string &body, const std::string &kindCode)
{
    const ReportKind &kind = *ReportKind::find(kindCode);
    std::string error;
    auto records = ReportBody::parse(body, kind, error);
    if (!records)
        return 0;
    const ReportMail mail(kind, "Report", "Lisbon 2024", std::move(*records));
    MimeMessage message{"reports@velmora.local", "traveller@example.com", "Report", mail.plainText(), mail.html(),
                        std::nullopt};
    if (mail.attachesRecords())
        message.attachment = MimeMessage::Attachment{ReportMail::attachmentName, "text/csv; charset=UTF-8", mail.csv()};
    return message.toRfc5322(0).size();
}

void run(benchmark::State &state, const std::string &body, const std::string &kindCode)
{
    std::size_t made = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(made = makeMail(body, kindCode));
    if (made == 0)
        state.SkipWithError("the report was refused");
    state.SetBytesProcessed(std::int64_t(state.iterations() * body.size()));
    state.counters["mail_MiB"] = double(made) / (1024 * 1024);
}

void BM_LongTitleWithSpaces(benchmark::State &state)
{
    run(state, tripBody(filled("Lisbon and the coast ", std::size_t(state.range(0)))), "Trip");
}

void BM_LongTitleOneWord(benchmark::State &state)
{
    run(state, tripBody(filled("x", std::size_t(state.range(0)))), "Trip");
}

void BM_LongTitleOfCommas(benchmark::State &state)
{
    run(state, tripBody(filled("a&#044;", std::size_t(state.range(0)))), "Trip");
}

void BM_ManyRows(benchmark::State &state)
{
    run(state, expenseRows(std::size_t(state.range(0))), "ExpType");
}

// 1 MiB beside 30 MiB shows the growth: about 30 times the time, not 900.
void sizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(1024 * 1024)->Arg(kReportBytes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(BM_LongTitleWithSpaces)->Apply(sizes);
BENCHMARK(BM_LongTitleOneWord)->Apply(sizes);
BENCHMARK(BM_LongTitleOfCommas)->Apply(sizes);
BENCHMARK(BM_ManyRows)->Apply(sizes);

BENCHMARK_MAIN();
