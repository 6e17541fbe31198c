// The four passes of the cart that uncover the title picture band by band.
#pragma once

// Needs the title picture in BackBuffer; leaves draw_target on video memory.
void run_cart_passes();
