# Tests of the model flush, plug-in tools and the model browser.
