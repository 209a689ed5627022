// The desktop calculator program.  Without a display it renders its started
// window to a picture (--picture FILE, default calculator.png) and ends.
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

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    std::string picture = "calculator.png";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--picture") == 0) picture = argv[i + 1];
    const bool headless = !HasDisplay();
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
            window.grab().save(QString::fromStdString(picture));
            std::cout << "No display: the calculator window (shown after " << shown << " ms) is rendered to "
                      << picture << "\n";
            window.close();
        } else {
            status = QApplication::exec();
        }
    }
    kx::FreeHelmholzFluids();
    return status;
}
