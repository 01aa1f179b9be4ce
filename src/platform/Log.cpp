/*
 * Turns each write into a LogLine and hands it to one replaceable sink, which starts as a stderr
 * printer that drops Info lines. A capture swaps its own sink in and puts the old one back when
 * destroyed, so nested captures must end in the reverse order of their creation.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace lantaro {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

Log::Log() : sink_(StderrSink(false)) {}

void Log::Write(LogLevel level, std::string_view text) {
    if (sink_) {
        sink_(LogLine{level, std::string(text)});
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::swap(sink, sink_);
    return sink;
}

Log::Sink Log::StderrSink(bool verbose) {
    return [verbose](const LogLine& line) {
        if (!verbose && line.level == LogLevel::Info) {
            return;
        }
        std::string_view name = LogLevelName(line.level);
        // A string_view need not end in a null character, so the name's length goes along as the
        // precision.
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(),
                     line.text.c_str());
    };
}

LogCapture::LogCapture(Log& log) : log_(log) {
    // The sink keeps `this`, so the capture must outlive its place in the log; meanwhile the
    // previous sink hears nothing.
    previous_ = log_.SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    log_.SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    // Compares whole lines, unlike ContainsError, which accepts a fragment.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& line) { return line.text == text; });
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos;
    });
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines_) {
        texts.push_back(line.text);
    }
    return texts;
}

}  // namespace lantaro
