#include "tools/vrnw-report/pngpages.h"

#include <QDir>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "jlib/textfill.h"
#include "jlib/textstr.h"
#include "pages/mortpage.h"
#include "pages/pageloop.h"
#include "platform/dc/qtdc.h"
#include "resources/textids.h"
#include "tools/vrnw-report/graypng.h"
#include "tools/vrnw-report/pageimage.h"

PageProgress::PageProgress(const char* what, int32_t total)
    : what_(what), total_(total), enabled_(total >= 3 && isatty(STDERR_FILENO))
{
}

PageProgress::~PageProgress()
{
    if (enabled_) {
        std::fprintf(stderr, "\r%*s\r", 60, "");
        std::fflush(stderr);
    }
}

void PageProgress::show(int32_t done)
{
    if (!enabled_)
        return;
    // A message of the run: in the messages' language.
    const std::string line =
        fillText(messageTexts().text(TextId::ProgressPage), {std::to_string(done), std::to_string(total_)});
    std::fprintf(stderr, "\rvrnw-report: %s %s", what_, line.c_str());
    std::fflush(stderr);
}

std::string pngPageName(const PngPages& job, int32_t page)
{
    char name[32];
    std::snprintf(name, sizeof name, "-%03ld.png", static_cast<long>(page));
    return job.dir + "/" + job.base + name;
}

std::string writePngPagesOnAllCores(const PngPages& job, OutputSet& outputs)
{
    if (!QDir().mkpath(QString::fromLocal8Bit(job.dir.c_str())))
        return job.dir;
    const int32_t pages = job.pageCount;
    if (pages < 1)
        return {};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::min<unsigned>(cores, static_cast<unsigned>(pages));

    // Each thread draws with a plan of its own: laid out here on the device the pages were
    // counted on, over a copy of the counted page-start table.
    struct Worker {
        Jvect<int32_t> starts;
        int32_t count = 0;
        std::unique_ptr<MortPagePlan> plan;
    };
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned t = 0; t < threads; ++t) {
        auto w = std::make_unique<Worker>();
        w->plan = std::make_unique<MortPagePlan>(job.record, job.reportType, &w->starts, &w->count);
        w->plan->changingTerms = job.changingTerms;
        w->plan->terms = job.terms;
        w->plan->cost = job.cost;
        w->starts = *job.pageStarts;
        w->count = pages;
        QtDeviceContext measure(*job.printer);
        w->plan->SetupPage(measure, job.width, job.height);
        workers.push_back(std::move(w));
    }

    std::atomic<int32_t> next{1};
    std::atomic<int32_t> done{0};
    std::atomic<unsigned> running{threads};
    std::mutex failedLock;
    std::string failed;
    const auto work = [&](MortPagePlan& plan) {
        QImage image = newPageImage(job.width, job.height, job.dpi);
        layOutFirstPage(plan, image);
        for (int32_t p = next++; p <= pages; p = next++) {
            drawPageImage(plan, p, image);
            // Encoded in memory on this thread; written whole one file at a time.
            const std::string file = pngPageName(job, p);
            QByteArray bytes;
            bool written = encodeGrayPng(image, bytes);
            if (written)
                written = outputs.add(file, bytes.constData(), static_cast<size_t>(bytes.size()));
            if (!written) {
                std::lock_guard<std::mutex> lock(failedLock);
                if (failed.empty())
                    failed = file;
                next = pages + 1;
            }
            ++done;
        }
        --running;
    };
    std::vector<std::thread> pool;
    pool.reserve(workers.size());
    for (auto& w : workers)
        pool.emplace_back(work, std::ref(*w->plan));
    {
        PageProgress progress("PNG", pages);
        while (running.load() > 0) {
            progress.show(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        progress.show(done.load());
    }
    for (std::thread& t : pool)
        t.join();
    return failed;
}
