"{{nom}}" => array("{{forme}}", {{longueur}}, "{{question}}"),
