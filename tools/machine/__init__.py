"""The machine's art: skins rasterised from its pieces, and the SVG overlays;
tools/make_machine_art.py writes them."""
