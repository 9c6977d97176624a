#include "HostStopSignal.h"

#include <csignal>

namespace host {
namespace {

// Only a store to a sig_atomic_t is safe inside a signal handler.
volatile std::sig_atomic_t g_signal = 0;

void setHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void onSignal(int number)
{
    g_signal = number;
    // sigaction is async-signal-safe; the next SIGINT or SIGTERM ends the process.
    setHandler(SIG_DFL);
}

} // namespace

void HostStopSignal::install()
{
    // No SA_RESTART is needed: the loop checks the flag every frame.
    setHandler(onSignal);
}

bool HostStopSignal::requested()
{
    return g_signal != 0;
}

int HostStopSignal::number()
{
    return g_signal;
}

void HostStopSignal::clearForTests()
{
    g_signal = 0;
}

} // namespace host
