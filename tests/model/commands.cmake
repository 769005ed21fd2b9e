# Tests of commands, entity editing, entity types and collection conversions.
