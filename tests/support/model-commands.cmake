# Stand-in host objects of commands, entities and their collections.
