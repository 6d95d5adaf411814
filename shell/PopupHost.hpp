#pragma once
// Whoever keeps the flag that a popup is over the screen (the menu, whose back key and buttons rest
// while one shows). The grown-up checks raise and lower it through this, so they need not know the
// menu that opens them.

class PopupHost {
public:
    virtual void SetPopupShown(bool shown) = 0;

protected:
    ~PopupHost() = default;
};
