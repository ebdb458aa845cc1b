#include "DesktopServices.h"

#include <QDesktopServices>

namespace {
DesktopServices *&current()
{
    static DesktopServices *services = nullptr;
    return services;
}
} // namespace

DesktopServices &DesktopServices::instance()
{
    static QtDesktopServices real;
    return current() ? *current() : real;
}

void DesktopServices::setInstance(DesktopServices *services)
{
    current() = services;
}

bool QtDesktopServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
