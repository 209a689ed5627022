// The desktop calculator program.  Without a display it renders its started
// window to a picture (--picture FILE, default calculator.png in the current
// folder; the format follows the name's ending), says where in one line, and
// ends; a picture that cannot be written is reported, with status 1.
#include "HelmholzFluidObjects.h"
#include "KXCalculatorUnit.h"
#include "KX_Libraries_Object.h"
#include "MemoryObject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

bool IsSet(const char* Name)
{
    const char* value = std::getenv(Name);
    return value && *value;
}

// No display: none named, or a platform plugin that draws off screen.
bool Headless()
{
    if (IsSet("QT_QPA_PLATFORM")) {
        const std::string platform = std::getenv("QT_QPA_PLATFORM");
        return platform == "offscreen" || platform == "minimal";
    }
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    std::string picture = "calculator.png";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--picture") == 0) picture = argv[i + 1];
    const bool headless = Headless();
    if (headless) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The global objects in their order: the value memory, the fluids, the registry.
    kx::calc::CalculatorMemory();
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    kx::calc::Libraries();

    int status = 0;
    {
        QApplication application(argc, argv);  // also takes the user's locale for the C library
        QApplication::setApplicationName("Kelvabench");
        kx::calc::TKXCalculatorForm window(
            kx::calc::ConfigurationPath(QCoreApplication::applicationDirPath().toStdString()));
        window.show();
        if (headless) {
            QApplication::processEvents();
            const qint64 shown = clock.elapsed();
            if (window.grab().save(QString::fromStdString(picture))) {
                std::cout << "No display: the calculator window (shown after " << shown << " ms) is rendered to "
                          << picture << "\n";
            } else {
                std::cerr << "No display: the calculator window (shown after " << shown
                          << " ms) cannot be written to " << picture << "\n";
                status = 1;
            }
            window.close();
        } else {
            status = QApplication::exec();
        }
    }
    kx::FreeHelmholzFluids();
    return status;
}
