#pragma once

#include <semaphore>
#include <thread>

// Fills Qt's font database on a thread of its own while the main thread builds the application
// and the window. Nearly all of that fill is fontconfig reading its configuration, which needs no
// application, so it begins at once; the database itself is the platform's and waits for the
// application object. The database guards itself with a lock, so a control that asks for a font
// early only waits for the fill.
class FontDatabaseFill {
public:
    FontDatabaseFill();
    ~FontDatabaseFill();
    FontDatabaseFill(const FontDatabaseFill&) = delete;
    FontDatabaseFill& operator=(const FontDatabaseFill&) = delete;

    // Once the application object stands; the destructor lets the thread end without it.
    void ApplicationMade();
    // Returns once the database is filled.
    void Wait();

private:
    void Fill();

    std::binary_semaphore applicationMade_{0};
    bool released_ = false;
    std::thread thread_;
};
