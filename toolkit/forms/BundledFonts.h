#pragma once

// Makes the fonts that ship beside the program (its folder's fonts/*.ttf, the Windows build's
// Liberation fonts) known to Qt, so the layouts' Liberation fallbacks look as on Linux, where
// the system has them. Call after the application is made; nothing to do elsewhere.
void AddBundledFonts();
