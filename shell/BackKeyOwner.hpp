#pragma once
// A component that answers the device's back key itself (the menu asks its quit question): while one
// is live in the scene, BackKey leaves the key to it.

class BackKeyOwner {
protected:
    ~BackKeyOwner() = default;
};
