#include "Windows.h"

#include "BoardAccessible.h"
#include "LateAltKey.h"
#include "MenuAccessible.h"
#include "MenuFocus.h"
#include "ViewChoices.h"
#include "Zoom.h"

FizzlebeadWindows CreateWindows(MainWindowServices services) {
    // A screen reader reads the board from the first frame on.
    InstallBoardAccessibility();
    InstallMenuAccessibility();
    // With a screen reader, Alt still opens the menus.
    InstallLateAltKeyFilter();
    // A menu opening or closing does not tell it that the window changed.
    InstallMenuFocusFilter();
    FizzlebeadWindows windows;
    windows.Form1 = std::make_unique<TForm1>(std::move(services));
    TForm1& main = *windows.Form1;
    windows.Form2 = LazyWindow<TForm2>(main);
    windows.Form3 = LazyWindow<TForm3>(main);
    windows.Form4 = LazyWindow<TForm4>(main);
    windows.Form5 = LazyWindow<TForm5>(main);
    windows.Form6 = LazyWindow<TForm6>(main);
    windows.Form7 = LazyWindow<TForm7>(main);
    main.AttachWindows(SecondaryWindows{windows.Form2.Access(), windows.Form3.Access(),
                                        windows.Form4.Access(), windows.Form5.Access(),
                                        windows.Form6.Access(), windows.Form7.Access()});
    // The windows show at the zoom the saved game was left at, or at the
    // largest one that fits this screen.
    fizzlebead::ApplyZoom(
        fizzlebead::LargestZoomThatFits(&main, fizzlebead::ZoomFactor(main.Game())));
    return windows;
}
