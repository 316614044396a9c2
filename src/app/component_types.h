#pragma once

/// Tells the engine every kind of asset file and every component that a template may name.
void RegisterTypes();
