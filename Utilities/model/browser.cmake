# Model flush, plug-in tools and the model browser.
