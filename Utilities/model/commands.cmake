# Commands, entity editing, entity types and collection conversions.
