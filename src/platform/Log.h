#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lantaro {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The world's logger. Lines are written exactly as given (the game's own log texts are part of
// its behaviour); a sink decides where they go. Tests capture lines with LogCapture.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    Log();

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    // Replaces the sink; an empty sink discards lines. Returns the previous sink.
    Sink SetSink(Sink sink);

    // Writes "[level] text" lines to stderr, errors and warnings only unless verbose.
    static Sink StderrSink(bool verbose);

  private:
    Sink sink_;
};

// Collects every line written while it lives, then restores the previous sink.
class LogCapture {
  public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view fragment) const;
    std::vector<std::string> Texts() const;

  private:
    Log& log_;
    Log::Sink previous_;
    std::vector<LogLine> lines_;
};

}  // namespace lantaro
