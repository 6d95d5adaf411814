#pragma once
// The same slide-in under its own name; scenes use both.

#include "shell/AppearUIObject.hpp"

class AppearUIScaleObject : public AppearUIObject {};
