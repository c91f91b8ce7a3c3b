"{{nom}}" => "{{sorte}}",
