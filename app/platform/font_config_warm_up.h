#pragma once
// Reading the system's font configuration costs several milliseconds, and Qt does it
// on the main thread the first time a text is measured, after the window system is
// connected. Reading it on a second thread while the application connects takes it off
// the way to the first window.

#include <thread>

namespace pannorix {

class FontConfigWarmUp {
  public:
    // Starts reading the configuration and finding the interface font in it.
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until the reading is done. Called before the first text is measured, so
    // that the configuration is read once and not by both threads.
    void wait();

  private:
    std::thread reader_;
};

}  // namespace pannorix
