#include "ui/font_database_fill.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

FontDatabaseFill::FontDatabaseFill()
{
    // A thread's allocations would otherwise open a heap arena of its own, whose pages the
    // main thread never reuses: a third of a megabyte more at the peak.
    mallopt(M_ARENA_MAX, 1);
    thread_ = std::thread(&FontDatabaseFill::Fill, this);
}

FontDatabaseFill::~FontDatabaseFill()
{
    ApplicationMade();
    Wait();
}

void FontDatabaseFill::ApplicationMade()
{
    if (released_)
        return;
    released_ = true;
    applicationMade_.release();
}

void FontDatabaseFill::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

void FontDatabaseFill::Fill()
{
    FcInit();
    applicationMade_.acquire();
    // None when the program ends before its application is made.
    if (QCoreApplication::instance())
        QFontDatabase::families();
}
