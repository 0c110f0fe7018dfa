# Picture sets, one topic a file; each module's draw(single, sheet) adds its pictures to the index.
# Shared drawing helpers come from make_sprites (Picture, the palette, PPU).
