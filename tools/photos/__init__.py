"""The photos of the mission panels, the achievements and the workshop; tools/make_photos.py writes them."""
