/*
 * A worker thread initialises fontconfig, then blocks on a semaphore until the main thread
 * releases it.
 */
#include "ui/font_database_fill.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

// Declared last, thread_ starts only once the semaphore exists.
FontDatabaseFill::FontDatabaseFill() : thread_(&FontDatabaseFill::Fill, this) {}

FontDatabaseFill::~FontDatabaseFill()
{
    // Without this release the join could wait forever.
    ApplicationMade();
    Wait();
}

void FontDatabaseFill::ApplicationMade()
{
    // A second release could exceed the semaphore's maximum of one.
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
