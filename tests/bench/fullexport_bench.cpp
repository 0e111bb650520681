// The full-resolution export of a 24 MP camera photo through the window
// (its 12 MP master rendered with a painted wall, encoded at quality 90,
// 4:2:0, the file replaced safely), beside a bare TurboJPEG full-scale
// decode of the same file plus a quality-90 encode of the decoded pixels.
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
#include "store/qt/BrowserLists.h"

namespace {

constexpr int kW = 6000, kH = 4000;

// Soft walls with a fine grain: about the size of a camera's file.
QByteArray PhotoJpeg() {
    static QByteArray bytes;
    if (!bytes.isEmpty()) return bytes;
    std::vector<unsigned char> rgb(static_cast<size_t>(kW) * kH * 3);
    uint32_t seed = 12345;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 27) - 16;
            unsigned char* p = &rgb[(static_cast<size_t>(y) * kW + x) * 3];
            const int wall = (x / (kW / 7) + y / (kH / 5)) % 3;
            p[0] = static_cast<unsigned char>(std::clamp(90 + wall * 50 + x * 60 / kW + grain, 0, 255));
            p[1] = static_cast<unsigned char>(std::clamp(120 + y * 80 / kH - wall * 20 + grain, 0, 255));
            p[2] = static_cast<unsigned char>(std::clamp(70 + (x + y) % 97 + grain, 0, 255));
        }
    tjhandle tj = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(tj, rgb.data(), kW, 0, kH, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0) == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(jpeg), static_cast<qsizetype>(size));
    tjFree(jpeg);
    tjDestroy(tj);
    return bytes;
}

// The window with the photo open, its master made and a wall painted.
struct OpenPhoto {
    QTemporaryDir dir;
    platform::ScriptedPlatform platform;
    std::unique_ptr<TintrollaForm> form;
    OpenPhoto() {
        BenchApp();
        QDir(dir.path()).mkpath(QStringLiteral("PICS"));
        QFile file(dir.path() + QStringLiteral("/PICS/photo.jpg"));
        if (file.open(QIODevice::WriteOnly)) file.write(PhotoJpeg());
        file.close();
        form = std::make_unique<TintrollaForm>(platform, dir.path());
        form->StartupTimer_Timer();
        form->stopTimers();
        form->browser().rereadFileList();
        form->browser().files().selectName(QStringLiteral("photo.jpg"));
        form->browser().File1_Click();
        for (int i = 0; i < 1000 && (!form->workspace().PictureLoaded || form->loader().masterPending()); ++i)
            form->BackgroundTimer_Timer();
        Workspace& ws = form->workspace();
        ws.Boxes[3] = ColorBox{"Wall", 0x40A040, 0x6090B0};
        for (int y = 20; y < 200; ++y)
            for (int x = 10; x < 250; ++x) ws.Stroke(x, y) = 1, ws.ColorPlane(x, y) = 3;
        ws.StrokeNumber = 1;
        form->engine().RepaintColor(3);
    }
};

void BM_FullResolutionExport24MP(benchmark::State& state) {
    OpenPhoto open;
    const QString out = open.dir.path() + QStringLiteral("/export.jpg");
    for (auto _ : state) {
        open.platform.saveChoices.push_back(platform::FileChoice{false, out, 1});
        open.form->exporter().ExportFullResolutionMenuItem_Click();
    }
    state.SetLabel(QStringLiteral("master %1 x %2, %3 KB written")
                       .arg(open.form->workspace().Master.width()).arg(open.form->workspace().Master.height())
                       .arg(QFile(out).size() / 1024).toStdString());
}
BENCHMARK(BM_FullResolutionExport24MP)->Unit(benchmark::kMillisecond);

// The bare codec: the file in memory decoded at full scale, and those pixels
// encoded at quality 90, 4:2:0, into memory.
void BM_BareFullDecodeEncode24MP(benchmark::State& state) {
    const QByteArray data = PhotoJpeg();
    tjhandle decoder = tjInitDecompress();
    tjhandle encoder = tjInitCompress();
    std::vector<unsigned char> pixels(static_cast<size_t>(kW) * kH * 4);
    for (auto _ : state) {
        tjDecompress2(decoder, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                      pixels.data(), kW, kW * 4, kH, TJPF_BGRX, 0);
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        tjCompress2(encoder, pixels.data(), kW, kW * 4, kH, TJPF_BGRX, &jpeg, &size, TJSAMP_420, 90, 0);
        benchmark::DoNotOptimize(size);
        tjFree(jpeg);
    }
    tjDestroy(decoder);
    tjDestroy(encoder);
}
BENCHMARK(BM_BareFullDecodeEncode24MP)->Unit(benchmark::kMillisecond);

} // namespace
