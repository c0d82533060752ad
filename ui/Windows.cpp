/*
 * Builds the main window first, because the other six take a reference to it, then connects them
 * and applies the zoom once all seven exist.
 */
#include "Windows.h"

#include "ViewChoices.h"
#include "Zoom.h"

FizzlebeadWindows CreateWindows(MainWindowServices services) {
    FizzlebeadWindows windows;
    windows.Form1 = std::make_unique<TForm1>(std::move(services));
    TForm1& main = *windows.Form1;
    windows.Form2 = std::make_unique<TForm2>(main);
    windows.Form3 = std::make_unique<TForm3>(main);
    windows.Form4 = std::make_unique<TForm4>(main);
    windows.Form5 = std::make_unique<TForm5>(main);
    windows.Form6 = std::make_unique<TForm6>(main);
    windows.Form7 = std::make_unique<TForm7>(main);
    // Hands over plain pointers; ownership stays in the struct, which destroys its members last to
    // first, so Form1 goes after the windows that refer to it.
    main.AttachWindows(SecondaryWindows{windows.Form2.get(), windows.Form3.get(),
                                        windows.Form4.get(), windows.Form5.get(),
                                        windows.Form6.get(), windows.Form7.get()});
    // The windows show at the zoom the saved game was left at.
    fizzlebead::ApplyZoom(fizzlebead::ZoomFactor(main.Game()));
    return windows;
}
