"""The menu art: plates, keys, icons and the logo; tools/make_menu_art.py writes them."""
