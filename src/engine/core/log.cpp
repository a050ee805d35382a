#include "engine/core/log.hpp"

#include "engine/core/listener_list.hpp"

namespace Engine::Log {
namespace {

ListenerList<Sink>& Sinks()
{
    static ListenerList<Sink> sinks;
    return sinks;
}

} // namespace

Subscription AddSink(Sink sink)
{
    return Sinks().Add(std::move(sink));
}

void Write(Level level, std::string_view line)
{
    // A sink that throws is reported to the log, which must not call it again.
    static bool writing = false;
    if (!std::exchange(writing, true)) {
        Sinks().Notify(level, line);
        writing = false;
    }
}

} // namespace Engine::Log
