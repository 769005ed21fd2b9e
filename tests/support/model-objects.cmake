# Stand-in host objects of the engineering-object model.
