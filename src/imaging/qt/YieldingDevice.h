#pragma once
#include <QIODevice>
#include <functional>

// A read-only view of another device for a decoder that cannot be asked to
// stop: every read first runs `keepGoing`, and once that returns false every
// read fails, so the decoder gives up at its next read.
//
// Sequential, it hands out at most `chunk` bytes a read: Qt's GIF reader
// decodes what each read brings, so small reads make small steps between
// yields. Random-access, every read is served whole, as Qt's BMP reader
// takes a short row for the end of the file.
class YieldingDevice : public QIODevice {
public:
    YieldingDevice(QIODevice& source, std::function<bool()> keepGoing, bool sequential, qint64 chunk = 64);

    bool stopped() const { return stopped_; }

    bool isSequential() const override { return sequential_; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source_;
    std::function<bool()> keepGoing_;
    bool sequential_;
    qint64 chunk_;
    bool stopped_ = false;
};
