#include "engine/base/AutoreleasePool.h"
#include "engine/platform/MainThread.h"

#include <cstdio>

int main()
{
    engine::MainThread::drain();
    engine::AutoreleasePool::getInstance().clear();
    std::puts("duskhollow-host");
    return 0;
}
