#pragma once

// The images, fonts, translations and code templates are compiled into a static library;
// the program and the tests call init() once so that the linker keeps them.
namespace ForgeResources {
void init();
}
