/*
 * Each read first asks keepGoing and, once it says stop, fails from then on; sequential reads
 * return at most chunk bytes, and random-access reads loop until the request is filled.
 */
#include "imaging/qt/YieldingDevice.h"

#include <algorithm>

YieldingDevice::YieldingDevice(QIODevice& source, std::function<bool()> keepGoing, bool sequential, qint64 chunk)
    : source_(source), keepGoing_(std::move(keepGoing)), sequential_(sequential), chunk_(chunk) {
    if (!sequential_) source_.seek(0);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 YieldingDevice::size() const { return sequential_ ? 0 : source_.size(); }

bool YieldingDevice::seek(qint64 pos) {
    if (sequential_) return false;
    // Both positions move together, so later reads stay aligned.
    return QIODevice::seek(pos) && source_.seek(pos);
}

qint64 YieldingDevice::readData(char* data, qint64 maxSize) {
    if (!stopped_ && keepGoing_ && !keepGoing_()) stopped_ = true;
    if (stopped_) return -1;
    if (sequential_) return source_.read(data, std::min(maxSize, chunk_));
    qint64 done = 0;
    // Fills the whole request unless the source ends; an error after some bytes still returns
    // those bytes.
    while (done < maxSize) {
        const qint64 n = source_.read(data + done, maxSize - done);
        if (n < 0) return done > 0 ? done : -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}
