#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <gtest/gtest.h>

// The GUI thread as the viewer's own start makes it: OLE for the browser
// control, the common controls registered.
int main(int argc, char** argv) {
    OleInitialize(nullptr);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                          ICC_TAB_CLASSES |
                                                                          ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
