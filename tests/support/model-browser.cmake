# Stand-in host objects of the model flush and the model browser.
