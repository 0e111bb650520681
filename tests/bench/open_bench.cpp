// Opening camera photos: the whole open (decode, fit, analysis) of a 24 MP
// and a 50 MP JPEG, baseline and progressive, beside a bare TurboJPEG decode
// of the same file at 1/8 scale into a reused buffer; and the window road,
// a click in the file list to the analysed picture.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bench/BenchApp.h"
#include "platform/ScriptedPlatform.h"
#include "shell/TintrollaForm.h"
#include "store/Analysis.h"
#include "store/qt/BrowserLists.h"
#include "imaging/qt/MasterDecode.h"
#include "store/qt/FitPicture.h"

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A photo-like picture: soft shapes with a fine grain, so that the file is
// about as large as a camera's (some 3 bits a pixel at quality 90).
std::vector<unsigned char> PhotoPixels(int w, int h) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 27) - 16;
            unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            const int wall = (x / (w / 7) + y / (h / 5)) % 3;
            p[0] = static_cast<unsigned char>(std::clamp(90 + wall * 50 + x * 60 / w + grain, 0, 255));
            p[1] = static_cast<unsigned char>(std::clamp(120 + y * 80 / h - wall * 20 + grain, 0, 255));
            p[2] = static_cast<unsigned char>(std::clamp(70 + (x + y) % 97 + grain, 0, 255));
        }
    }
    return rgb;
}

// Kinds: 0 = 24 MP baseline, 1 = 24 MP progressive, 2 = 50 MP baseline, 3 = 50 MP progressive.
QString PhotoFile(int kind) {
    static QString paths[4];
    QString& path = paths[kind];
    if (!path.isEmpty()) return path;
    BenchApp();
    const bool large = kind >= 2;
    const int w = large ? 8688 : 6000, h = large ? 5792 : 4000;
    const std::vector<unsigned char> rgb = PhotoPixels(w, h);
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int flags = (kind % 2) ? TJFLAG_PROGRESSIVE : 0;
    if (tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, flags) == 0) {
        path = Folder().path() + QStringLiteral("/photo%1.jpg").arg(kind);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(jpeg), static_cast<qint64>(size)) != static_cast<qint64>(size))
            path.clear();
    }
    tjFree(jpeg);
    tjDestroy(tj);
    return path;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* KindName(int kind) {
    static const char* names[] = {"24MP baseline", "24MP progressive", "50MP baseline", "50MP progressive"};
    return names[kind];
}

// The bare decode: the file already in memory, 1/8 scale, into a buffer kept between runs.
void BM_BareTurboJpegEighth(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const QByteArray data = FileBytes(PhotoFile(kind));
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()), &w, &h, &sub, &space);
    const tjscalingfactor eighth{1, 8};
    const int sw = TJSCALED(w, eighth), sh = TJSCALED(h, eighth);
    std::vector<unsigned char> out(static_cast<size_t>(sw) * sh * 4);
    for (auto _ : state) {
        tjDecompress2(tj, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                      out.data(), sw, sw * 4, sh, TJPF_BGRX, 0);
        benchmark::DoNotOptimize(out.data());
    }
    tjDestroy(tj);
    state.SetLabel(KindName(kind));
}
BENCHMARK(BM_BareTurboJpegEighth)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The open without the window: read and decode the file, fit, analyse.
void BM_OpenPhoto(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const QString path = PhotoFile(kind);
    static Workspace ws;
    for (auto _ : state) {
        ws.Picture2 = store::FitPicture(imaging::DecodePictureFile(path), false);
        store::AnalysePhoto(ws, nullptr);
        benchmark::DoNotOptimize(ws.Picture2.data());
    }
    state.SetLabel(KindName(kind));
}
BENCHMARK(BM_OpenPhoto)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The master decoded after the open: the cropped cut at its own resolution,
// capped at 4000 pixels (24 MP: a 7/8 decode; 50 MP: 4/8), beside the bare
// TurboJPEG decode at full scale of the same file.
void BM_MasterDecode(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const QString path = PhotoFile(kind);
    for (auto _ : state) benchmark::DoNotOptimize(imaging::DecodeMasterFile(path, true, {}).picture.data());
    state.SetLabel(KindName(kind));
}
BENCHMARK(BM_MasterDecode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_BareTurboJpegFull(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const QByteArray data = FileBytes(PhotoFile(kind));
    tjhandle tj = tjInitDecompress();
    int w = 0, h = 0, sub = 0, space = 0;
    tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()), &w, &h, &sub, &space);
    std::vector<unsigned char> out(static_cast<size_t>(w) * h * 4);
    for (auto _ : state) {
        tjDecompress2(tj, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                      out.data(), w, w * 4, h, TJPF_BGRX, 0);
        benchmark::DoNotOptimize(out.data());
    }
    tjDestroy(tj);
    state.SetLabel(KindName(kind));
}
BENCHMARK(BM_BareTurboJpegFull)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The window road, offscreen: a click on the photo in the file list, then
// the background poll until the analysed picture is loaded.
void BM_OpenPhotoInWindow(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const QString path = PhotoFile(kind);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("PICS"));
    const QString name = QStringLiteral("photo.jpg");
    QFile::copy(path, dir.path() + QStringLiteral("/PICS/") + name);
    platform::ScriptedPlatform platform;
    TintrollaForm form(platform, dir.path());
    form.StartupTimer_Timer();
    form.stopTimers();
    form.browser().rereadFileList();
    for (auto _ : state) {
        form.browser().files().selectName(name);
        form.browser().File1_Click();
        for (int i = 0; i < 1000 && !form.workspace().PictureLoaded; ++i) form.BackgroundTimer_Timer();
    }
    state.SetLabel(KindName(kind));
}
BENCHMARK(BM_OpenPhotoInWindow)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A yield that finds nothing to do, with the window up.
void BM_ProcessEventsIdle(benchmark::State& state) {
    BenchApp();
    QTemporaryDir dir;
    platform::ScriptedPlatform platform;
    TintrollaForm form(platform, dir.path());
    form.stopTimers();
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) QCoreApplication::processEvents();
}
BENCHMARK(BM_ProcessEventsIdle)->Unit(benchmark::kMicrosecond);

} // namespace
